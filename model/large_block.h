// Memory for payloads of several MiB, asked of the system so that it can back it with big pages.
#pragma once

#include <cstddef>
#include <cstdint>

// A fresh block costs one page fault per 4 KiB page when it is first written, and a big
// payload is written exactly once, by its load: for 256 MiB that is 65536 faults, most of the
// load's time. Where the platform offers 2 MiB pages (Linux transparent huge pages) a block
// mapped here takes about 512 times fewer, all taken at once when it is mapped. Null where
// the platform has no such mapping or it fails; the caller then uses ordinary memory.
// Without `prefault`, the big pages are taken as the block is first written, one fault per
// 2 MiB: for memory that will be filled a piece at a time and may not be filled at all.
std::uint8_t* MapLargeBlock(std::size_t size, bool prefault = true) noexcept;

// Returns a block from MapLargeBlock, given the same size.
void UnmapLargeBlock(std::uint8_t* block, std::size_t size) noexcept;
