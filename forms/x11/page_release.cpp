#include "forms/x11/page_release.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace forms::x11 {
namespace {

struct Mapping {
  std::uintptr_t begin;
  std::uintptr_t end;
};

// The process's mappings that are read-only, private and backed by a file. Read with stdio:
// the streams library would touch far more of its code than this is worth.
std::vector<Mapping> readOnlyFileMappings() {
  std::vector<Mapping> mappings;
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return mappings;
  char line[4096];
  while (std::fgets(line, sizeof line, maps) != nullptr) {
    unsigned long begin = 0, end = 0, inode = 0;
    char permissions[8] = "";
    if (std::sscanf(line, "%lx-%lx %7s %*s %*s %lu", &begin, &end, permissions, &inode) != 4) {
      continue;
    }
    if (inode == 0 || std::strlen(permissions) < 4 || permissions[1] != '-' ||
        permissions[3] != 'p') {
      continue;
    }
    mappings.push_back({begin, end});
  }
  std::fclose(maps);
  return mappings;
}

}  // namespace

void releaseReadOnlyFilePages(const std::vector<std::span<const std::uint8_t>>& ranges) {
  const std::vector<Mapping> mappings = readOnlyFileMappings();
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const auto& range : ranges) {
    const auto begin = reinterpret_cast<std::uintptr_t>(range.data());
    const auto end = begin + range.size();
    for (const Mapping& mapping : mappings) {
      if (begin < mapping.begin || end > mapping.end) continue;
      // Whole pages only, and none outside the mapping.
      const std::uintptr_t first = begin / page * page;
      const std::uintptr_t last = std::min(mapping.end, (end + page - 1) / page * page);
      madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
      break;
    }
  }
}

void releaseLibraryPages(const void* addressInLibrary) {
  struct Search {
    std::uintptr_t address;
    std::vector<Mapping> readOnly;
  } search{reinterpret_cast<std::uintptr_t>(addressInLibrary), {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& found = *static_cast<Search*>(data);
        bool holds = false;
        bool relocatesText = false;
        std::vector<Mapping> readOnly;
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
          // Writable segments hold data and the relocated read-only part; the others are the
          // file's bytes as they are.
          if ((segment.p_flags & PF_W) == 0) {
            readOnly.push_back({begin, begin + segment.p_filesz});
          }
        }
        if (!holds) return 0;
        if (!relocatesText) found.readOnly = std::move(readOnly);
        return 1;
      },
      &search);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const Mapping& segment : search.readOnly) {
    // Whole pages inside the segment only.
    const std::uintptr_t first = (segment.begin + page - 1) / page * page;
    const std::uintptr_t last = segment.end / page * page;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
  }
}

}  // namespace forms::x11
