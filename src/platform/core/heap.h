/// When the C library's heap hands freed memory back to the system. Both do nothing where that
/// cannot be chosen.
#pragma once

namespace quib {

/// Not after every frame: a software device frees megabytes then, and fetching the same pages again
/// takes longer than drawing.
void KeepFreedMemory();
/// But now, and from the heaps of the worker threads too.
void ReturnFreedMemory();

}  // namespace quib
