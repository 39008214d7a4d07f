#include "forms/x11/holder_table.h"

#include "forms/runtime_error.h"

namespace forms::x11 {

HolderTable::HolderTable(const std::vector<HolderDescription>& holders) {
  names_.reserve(holders.size());
  for (const HolderDescription& holder : holders) names_.push_back(holder.name);
  // Keys view the stored names, which no longer move once the vector is filled.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (!index_.emplace(names_[i], i).second) {
      throw RuntimeError("the window describes two holders named " + names_[i]);
    }
  }
}

std::size_t HolderTable::indexOf(std::string_view name) const {
  const auto found = index_.find(name);
  if (found == index_.end()) throw RuntimeError("no control named " + std::string(name));
  return found->second;
}

}  // namespace forms::x11
