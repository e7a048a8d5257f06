// A signal after each write that must outlive the game: a file written atomically, a committed store,
// a flush of the battle journal. A host whose files live in memory (the browser's, mirrored into its
// own storage) copies them out from here; where nobody listens, the files are already on disk and
// nothing happens.
#pragma once

#include <functional>

namespace platform {

enum class DurableWrite {
    Saved,           // a file replaced whole, or the store committed: what the game keeps
    JournalFlushed,  // the battle journal's latest records, kept for a resume
};

// Replaces the listener; an empty one stops listening.
void setDurableWriteListener(std::function<void(DurableWrite)> listener);
// Called by the file, store and journal code once such a write has succeeded.
void notifyDurableWrite(DurableWrite kind = DurableWrite::Saved);

}  // namespace platform
