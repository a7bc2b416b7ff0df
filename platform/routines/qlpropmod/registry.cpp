#include "registry.h"

#include <cmath>

namespace qlpropmod {

namespace {
constexpr double kLargestWhole = 9007199254740992.0;  // 2^53: every smaller whole number is exact
}  // namespace

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

bool Registry::Whole(double dsid, uint64_t& id) {
  if (!std::isfinite(dsid) || dsid < 1.0 || dsid > kLargestWhole || std::floor(dsid) != dsid) return false;
  id = static_cast<uint64_t>(dsid);
  return true;
}

DataSet* Registry::Find(double dsid) {
  uint64_t id = 0;
  if (!Whole(dsid, id)) return nullptr;
  auto it = entries_.find(id);
  if (it == entries_.end()) return nullptr;
  it->second.lastUse = ++clock_;
  return &it->second.set;
}

uint64_t Registry::ForSite(uintptr_t site, double current, bool adopt) {
  // The site's set is the one its DSID output still names: an argument area
  // at the address of a call site that no longer exists starts with another
  // value there (zero, or the model's preset), so it never inherits that
  // site's fitted data by accident.
  uint64_t id = 0;
  if (Whole(current, id)) {
    auto it = entries_.find(id);
    if (it != entries_.end() && (adopt || it->second.site == site)) {
      if (it->second.site != site) {
        sites_.erase(it->second.site);
        it->second.site = site;
      }
      auto stale = sites_.find(site);
      if (stale != sites_.end() && stale->second != id) entries_.erase(stale->second);
      sites_[site] = id;
      it->second.lastUse = ++clock_;
      return id;
    }
  }
  // A new site, or one whose earlier set is no longer named: a fresh set.
  auto stale = sites_.find(site);
  if (stale != sites_.end()) {
    entries_.erase(stale->second);
    sites_.erase(stale);
  }
  if (entries_.size() >= kCapacity) Evict();
  id = next_++;
  entries_[id] = Entry{DataSet{}, site, ++clock_};
  sites_[site] = id;
  return id;
}

void Registry::Evict() {
  auto oldest = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  if (oldest == entries_.end()) return;
  sites_.erase(oldest->second.site);
  entries_.erase(oldest);
}

void Registry::Clear() {
  entries_.clear();
  sites_.clear();
}

}  // namespace qlpropmod
