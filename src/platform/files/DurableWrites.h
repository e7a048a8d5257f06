// A signal after each write that must outlive the game: a file written atomically, a committed store.
// A host whose files live in memory (the browser's, mirrored into its own storage) copies them out
// from here; where nobody listens, the files are already on disk and nothing happens.
#pragma once

#include <functional>

namespace platform {

// Replaces the listener; an empty one stops listening.
void setDurableWriteListener(std::function<void()> listener);
// Called by the file and store code once such a write has succeeded.
void notifyDurableWrite();

}  // namespace platform
