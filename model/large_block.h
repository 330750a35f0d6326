// Memory for payloads of several MiB, asked of the system so that it can back it with big pages.
#pragma once

#include <cstddef>
#include <cstdint>

// A fresh block costs one page fault per 4 KiB page when it is first written, and a big
// payload is written exactly once, by its load: for 256 MiB that is 65536 faults, most of the
// load's time. Where the platform offers 2 MiB pages (Linux transparent huge pages) a block
// mapped here takes about 512 times fewer, all taken at once when it is mapped. Null where
// the platform has no such mapping or it fails; the caller then uses ordinary memory.
std::uint8_t* MapLargeBlock(std::size_t size) noexcept;

// Returns a block from MapLargeBlock, given the same size.
void UnmapLargeBlock(std::uint8_t* block, std::size_t size) noexcept;
