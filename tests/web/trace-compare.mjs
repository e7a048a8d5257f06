// Comparing a page's trace with the desktop's, event for event. Every field of every event must be
// equal, in the same order, except for what the two hosts legitimately do differently (IGNORED).
export const IGNORED = [
  // Nothing yet: with the page's sound device and the desktop's silent player the game requests the
  // same sounds with the same ids. A rule here names the event and the fields it drops.
];

export function parseTrace(text) {
  return text.split('\n').filter((line) => line.trim() !== '').map((line, index) => {
    try {
      return JSON.parse(line);
    } catch (error) {
      throw new Error('trace line ' + (index + 1) + ' is no JSON: ' + line);
    }
  });
}

// The desktop program ends its run and then shuts the game down (scenes exit, sounds stop); a page
// never does. The desktop's trace is compared up to its "run-end".
export function beforeRunEnd(events) {
  const end = events.findIndex((event) => event.event === 'run-end');
  return end < 0 ? events : events.slice(0, end);
}

function comparable(event) {
  for (const rule of IGNORED) if (rule.matches(event)) return rule.keep ? rule.keep(event) : null;
  return event;
}

// Null when the traces agree, else a line naming the first difference.
export function compareTraces(expected, actual) {
  const left = beforeRunEnd(expected).map(comparable).filter((e) => e !== null);
  const right = actual.map(comparable).filter((e) => e !== null);
  const count = Math.min(left.length, right.length);
  for (let i = 0; i < count; ++i) {
    const a = JSON.stringify(left[i]);
    const b = JSON.stringify(right[i]);
    if (a !== b) return 'event ' + (i + 1) + ' differs: desktop ' + a + ', page ' + b;
  }
  if (left.length !== right.length)
    return 'the desktop traced ' + left.length + ' events, the page ' + right.length + '; first extra: ' +
      JSON.stringify((left.length > right.length ? left : right)[count]);
  return null;
}
