#include "forms/x11/page_release.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace forms::x11 {
namespace {

struct Segment {
  std::uintptr_t begin;
  std::uintptr_t end;
};

// The read-only loaded segments (code and constants) of the program or library that holds
// `address`: their pages are the file's bytes as they are, never written. Writable segments
// hold data and the part relocated at load time. Nothing for an object that relocates its
// code, nor for an address in no loaded object.
std::vector<Segment> readOnlySegmentsHolding(std::uintptr_t address) {
  struct Search {
    std::uintptr_t address;
    std::vector<Segment> readOnly;
  } search{address, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& found = *static_cast<Search*>(data);
        bool holds = false;
        bool relocatesText = false;
        std::vector<Segment> readOnly;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
          if (segment.p_type == PT_DYNAMIC) {
            for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(begin); entry->d_tag != DT_NULL;
                 ++entry) {
              if (entry->d_tag == DT_TEXTREL ||
                  (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0)) {
                relocatesText = true;
              }
            }
          }
          if (segment.p_type != PT_LOAD) continue;
          if (found.address >= begin && found.address < begin + segment.p_memsz) holds = true;
          if ((segment.p_flags & PF_W) == 0) readOnly.push_back({begin, begin + segment.p_filesz});
        }
        if (!holds) return 0;
        if (!relocatesText) found.readOnly = std::move(readOnly);
        return 1;
      },
      &search);
  return search.readOnly;
}

// The pages that [begin, end) touches, as far as they lie wholly inside `segment`: a page it
// shares with other read-only bytes of the segment goes too, as those come back from the file
// as well.
void release(std::uintptr_t begin, std::uintptr_t end, const Segment& segment) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first =
      std::max(begin / page * page, (segment.begin + page - 1) / page * page);
  const std::uintptr_t last = std::min((end + page - 1) / page * page, segment.end / page * page);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace

void releaseReadOnlyFilePages(const std::vector<std::span<const std::uint8_t>>& ranges) {
  for (const auto& range : ranges) {
    const auto begin = reinterpret_cast<std::uintptr_t>(range.data());
    for (const Segment& segment : readOnlySegmentsHolding(begin)) {
      release(begin, begin + range.size(), segment);
    }
  }
}

void releaseLibraryPages(const void* addressInLibrary) {
  for (const Segment& segment :
       readOnlySegmentsHolding(reinterpret_cast<std::uintptr_t>(addressInLibrary))) {
    release(segment.begin, segment.end, segment);
  }
}

}  // namespace forms::x11
