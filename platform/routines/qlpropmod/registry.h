// The data sets of QLPropMod and their identifiers. A DSID is a real that the
// model carries from the fitting routine to the local routines; it names a set
// only when it is finite, a whole number, one that this registry issued and
// whose set is still live. Each call site of a fitting routine (its argument
// area) owns one set, so repeated fits reuse it instead of adding sets; a
// fitting routine whose model presets the current DSID may take over the live
// set that DSID names. A site keeps its set only while its DSID output names
// it, so a new call site at a reused address starts afresh. The registry holds at most kCapacity sets: a new site
// beyond that takes the place of the set used longest ago, whose DSID is then stale.
#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "local_models.h"

namespace qlpropmod {

class Registry {
 public:
  static constexpr size_t kCapacity = 1024;

  static Registry& Instance();
  std::mutex& Mutex() { return mutex_; }

  // The live set a DSID value names, or null.
  DataSet* Find(double dsid);
  // The identifier of the set of a call site, given the value its DSID output
  // holds before the call: the site's own set while that value still names it;
  // when adopt is set (classes that preset their outputs), the live set the
  // value names, which then belongs to this site; else a new, empty set
  // (replacing the site's earlier one).
  uint64_t ForSite(uintptr_t site, double current, bool adopt);
  DataSet& At(uint64_t id) { return entries_.at(id).set; }

  size_t Size() const { return entries_.size(); }
  void Clear();

 private:
  struct Entry {
    DataSet set;
    uintptr_t site = 0;
    uint64_t lastUse = 0;
  };
  static bool Whole(double dsid, uint64_t& id);
  void Evict();

  std::mutex mutex_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::unordered_map<uintptr_t, uint64_t> sites_;
  uint64_t next_ = 1;
  uint64_t clock_ = 0;
};

}  // namespace qlpropmod
