// Blocks for the section lists: mapped when big, from the heap when small or when mapping fails.
#include "section_arena.h"

#include "large_block.h"

#include <algorithm>
#include <new>

namespace {

// Below this a block comes from the heap: a mapping costs a system call of its own.
constexpr std::size_t kMappedBlockSize = std::size_t{256} << 10;

} // namespace

SectionArena::~SectionArena() {
    m_carver.release(); // hands every block back through do_deallocate while m_mapped still lives
}

void* SectionArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes >= kMappedBlockSize && alignment <= 4096) {
        m_mapped.reserve(m_mapped.size() + 1); // so that recording the block cannot throw and leak it
        if (std::uint8_t* block = MapLargeBlock(bytes, false)) {
            m_mapped.push_back(block);
            return block;
        }
    }
    return ::operator new (bytes, std::align_val_t{alignment});
}

void SectionArena::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    const auto mapped = std::find(m_mapped.begin(), m_mapped.end(), block);
    if (mapped != m_mapped.end()) {
        UnmapLargeBlock(static_cast<std::uint8_t*>(block), bytes);
        m_mapped.erase(mapped);
    } else {
        ::operator delete (block, std::align_val_t{alignment});
    }
}
