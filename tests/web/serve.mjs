// scripts/web/serve.py for the web test: started on a free port (or a given one, to serve another
// site on the same origin), stopped with the test.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// `also`: { prefix: folder } served beside the site. Resolves to { url, port, stop() }.
export function serve(site, also = {}, port = 0) {
  const args = [join(here, '../../scripts/web/serve.py'), site, '--port', String(port), '--quiet'];
  for (const [prefix, folder] of Object.entries(also)) args.push('--also', prefix + '=' + folder);
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const stopped = new Promise((resolve) => server.on('exit', resolve));
  const stop = () => { server.kill(); return stopped; };
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      if (!text.includes('\n')) return;
      const url = text.split('\n')[0].trim();
      resolve({ url, port: Number(new URL(url).port), stop });
    });
    server.on('exit', (code) => reject(new Error('serve.py stopped (' + code + ')')));
  });
}
