#include "system.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "host/errors.h"
#include "host/text.h"

namespace {

int SpecOf(QL_Variable& v) {
  int s = static_cast<int>(v.SPEC().Integer());
  if (s != QL_SpecFree && s != QL_SpecInitial && s != QL_SpecFixed && s != QL_SpecRateInitial)
    throw HostError("variable " + v.Path() + " has the specification code " + std::to_string(s) +
                    ", which is none of free (1), initial (2), fixed (4), steady (8)");
  return s;
}

}  // namespace

SolutionModeScope::SolutionModeScope(double mode) {
  const char* file = QL_ProcedureLibraryFile("fabrel");
  const std::string path = QL_ProcedureLibraryDirectory() + "/" + (file ? file : "");
  lib_ = file ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (lib_) set_ = reinterpret_cast<void (*)(double)>(dlsym(lib_, "fabrel_set_solution_mode"));
  if (!set_) {
    if (lib_) dlclose(lib_);
    throw HostError("the solution mode cannot be set: " + path + " gives no fabrel_set_solution_mode");
  }
  set_(mode);
}

SolutionModeScope::~SolutionModeScope() {
  set_(0.0);
  dlclose(lib_);
}

EquationSystem::EquationSystem(const Tape& tape, SystemMode mode) : tape_(tape), mode_(mode) {
  if (!tape.finished()) throw HostError("the equations were not compiled to the end");
  const auto& leaves = tape.leaves();
  const auto& code = tape.code();
  std::vector<char> occurs(leaves.size(), 0);
  for (const auto& b : tape.bodies()) {
    if (b.program >= 0) {
      const auto& p = tape.programs()[static_cast<size_t>(b.program)];
      for (int32_t k = p.begin; k < p.end; ++k)
        if (code[static_cast<size_t>(k)].op == TOp::Leaf) occurs[static_cast<size_t>(code[static_cast<size_t>(k)].a)] = 1;
    } else {
      for (int32_t l : tape.procRows()[static_cast<size_t>(b.procRow)].leaves) occurs[static_cast<size_t>(l)] = 1;
    }
  }

  sources_.resize(leaves.size());
  std::unordered_map<QL_VarParam*, int32_t> column;
  auto unknown = [&](QL_VarParam* v, bool derivative) {
    auto it = column.find(v);
    if (it != column.end()) return it->second;
    int32_t k = static_cast<int32_t>(unknowns_.size());
    unknowns_.push_back({v, derivative, false});
    column.emplace(v, k);
    return k;
  };
  auto input = [&](size_t id) {
    sources_[id] = {Source::Input, static_cast<int32_t>(inputLeaf_.size())};
    inputLeaf_.push_back(static_cast<int32_t>(id));
  };
  // Unknowns come from the leaves of equations.
  for (size_t id = 0; id < leaves.size(); ++id) {
    QL_VarParam* v = leaves[id];
    QL_TypeKind kind = v->TypeKind();
    if (!occurs[id] || (kind != QL_TypeKind::Variable && kind != QL_TypeKind::Derivative)) continue;
    if (kind == QL_TypeKind::Variable) {
      auto& var = static_cast<QL_Variable&>(*v);
      int s = SpecOf(var);
      bool free = mode == SystemMode::Start ? (s == QL_SpecFree || s == QL_SpecRateInitial) : s != QL_SpecFixed;
      if (free) sources_[id] = {Source::X, unknown(v, false)};
      continue;
    }
    QL_Variable& of = static_cast<QL_DerivativeVar*>(v)->Of();
    int s = SpecOf(of);
    if (mode == SystemMode::Run && s != QL_SpecFixed) {
      int32_t k = unknown(&of, false);
      unknowns_[static_cast<size_t>(k)].differential = true;
      sources_[id] = {Source::XP, k};
    } else if (mode == SystemMode::Start && (s == QL_SpecFree || s == QL_SpecInitial)) {
      sources_[id] = {Source::X, unknown(v, true)};
    }
    // Otherwise a fixed or steady-start variable's derivative, or any in the
    // steady state: zero, an input.
  }
  // Every other leaf is an input, unless it is an unknown read elsewhere (a
  // differentiated variable that a condition compares, say).
  for (size_t id = 0; id < leaves.size(); ++id) {
    if (sources_[id].kind != Source::Input) continue;
    QL_VarParam* v = leaves[id];
    QL_VarParam* key = v;
    bool rate = false;
    if (mode == SystemMode::Run && v->TypeKind() == QL_TypeKind::Derivative) {
      key = &static_cast<QL_DerivativeVar*>(v)->Of();
      rate = true;
    }
    auto it = column.find(key);
    if (it != column.end() && (!rate || unknowns_[static_cast<size_t>(it->second)].differential)) {
      sources_[id] = {rate ? Source::XP : Source::X, it->second};
      continue;
    }
    input(id);
    if (occurs[id] && v->TypeKind() == QL_TypeKind::Variable) ++fixed_;
  }
  inputs_.assign(inputLeaf_.size(), 0.0);
  for (size_t id = 0; id < sources_.size(); ++id) {
    if (sources_[id].kind == Source::X) fromX_.emplace_back(static_cast<int32_t>(id), sources_[id].index);
    if (sources_[id].kind == Source::XP) fromXP_.emplace_back(static_cast<int32_t>(id), sources_[id].index);
  }
  for (const auto& u : unknowns_) {
    auto* rv = u.derivative ? nullptr : dynamic_cast<QL_REALVARIABLE*>(u.var);
    lower_.push_back(rv ? rv->QL_LOWERValue() : -std::numeric_limits<double>::infinity());
    upper_.push_back(rv ? rv->QL_UPPERValue() : std::numeric_limits<double>::infinity());
  }

  // Procedures: the rows of one procedure object, by ordinal.
  std::unordered_map<QL_ProcedureType*, int32_t> procIndex;
  const auto& rows = tape.procRows();
  procOfRow_.assign(rows.size(), -1);
  for (size_t r = 0; r < rows.size(); ++r) {
    auto it = procIndex.find(rows[r].proc);
    if (it == procIndex.end()) {
      it = procIndex.emplace(rows[r].proc, static_cast<int32_t>(procs_.size())).first;
      procs_.push_back({rows[r].proc, {}, static_cast<int>(rows[r].leaves.size()), {}});
    }
    Proc& p = procs_[static_cast<size_t>(it->second)];
    procOfRow_[r] = it->second;
    size_t ord = static_cast<size_t>(rows[r].ordinal);
    if (p.rows.size() <= ord) p.rows.resize(ord + 1, -1);
    if (p.rows[ord] >= 0 || static_cast<int>(rows[r].leaves.size()) != p.width)
      throw HostError("the procedure call of " + RowLabel(rows[r].row) + " has inconsistent output rows");
    p.rows[ord] = static_cast<int32_t>(r);
    for (int32_t l : rows[r].leaves)
      if (std::find(p.leaves.begin(), p.leaves.end(), l) == p.leaves.end()) p.leaves.push_back(l);
  }
  size_t outSize = 0;
  for (auto& p : procs_) {
    if (std::find(p.rows.begin(), p.rows.end(), -1) != p.rows.end())
      throw HostError("the procedure call of " + RowLabel(rows[static_cast<size_t>(p.rows.back())].row) +
                      " lacks some of its output rows");
    procOutAt_.push_back(static_cast<int32_t>(outSize));
    outSize += p.rows.size() * static_cast<size_t>(p.width);
  }
  procOut_.assign(outSize, 0.0);
  procStamp_.assign(procs_.size(), 0);
  procStatus_.assign(procs_.size(), 0);

  Layout();
  leafVal_.assign(leaves.size() + 1, 0.0);
  tadj_.assign(tape.AdjointSize(), 0.0);
  size_t at = 0, most = 1;
  for (const auto& b : tape.batches()) {
    valuesAt_.push_back(at);
    at += b.imm.size();
    most = std::max(most, b.programs.size());
  }
  results_.assign(most, 0.0);
  values_.assign(at + 1, 0.0);
  condStamp_.assign(tape.conditions().size(), 0);
  condValue_.assign(tape.conditions().size(), 0);
}

void EquationSystem::Layout() {
  const auto& code = tape_.code();
  // Entries by instruction first, then rearranged in the layout of each batch.
  std::vector<int32_t> insEntry(code.size(), -1);
  std::vector<uint8_t> insScale(code.size(), 0);
  procEntry_.assign(tape_.procRows().size(), {});
  rowPtr_.assign(1, 0);
  std::vector<int32_t> bodies, cols;
  auto eachLeaf = [&](int32_t body, auto&& f) {
    const auto& b = tape_.bodies()[static_cast<size_t>(body)];
    if (b.program >= 0) {
      const auto& p = tape_.programs()[static_cast<size_t>(b.program)];
      for (int32_t k = p.begin; k < p.end; ++k)
        if (code[static_cast<size_t>(k)].op == TOp::Leaf) f(k, code[static_cast<size_t>(k)].a);
    } else {
      const auto& leaves = tape_.procRows()[static_cast<size_t>(b.procRow)].leaves;
      for (size_t j = 0; j < leaves.size(); ++j) f(-1 - static_cast<int32_t>(j), leaves[j]);
    }
  };
  for (int row = 0; row < Rows(); ++row) {
    bodies.clear();
    cols.clear();
    tape_.BodiesOf(row, bodies);
    for (int32_t body : bodies)
      eachLeaf(body, [&](int32_t, int32_t leaf) {
        const Source& s = sources_[static_cast<size_t>(leaf)];
        if (s.kind != Source::Input) cols.push_back(s.index);
      });
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    int32_t start = static_cast<int32_t>(colIdx_.size());
    colIdx_.insert(colIdx_.end(), cols.begin(), cols.end());
    rowPtr_.push_back(static_cast<int32_t>(colIdx_.size()));
    auto entryOf = [&](int32_t col) {
      return start + static_cast<int32_t>(std::lower_bound(cols.begin(), cols.end(), col) - cols.begin());
    };
    for (int32_t body : bodies) {
      int32_t procRow = tape_.bodies()[static_cast<size_t>(body)].procRow;
      eachLeaf(body, [&](int32_t k, int32_t leaf) {
        const Source& s = sources_[static_cast<size_t>(leaf)];
        int32_t e = s.kind == Source::Input ? -1 : entryOf(s.index);
        uint8_t scale = s.kind == Source::XP ? 1 : 0;
        if (k >= 0) {
          insEntry[static_cast<size_t>(k)] = e;
          insScale[static_cast<size_t>(k)] = scale;
        } else {
          // Procedure rows keep the entry with the scale in its lowest bit.
          procEntry_[static_cast<size_t>(procRow)].push_back(e < 0 ? -1 : e * 2 + scale);
        }
      });
    }
  }
  const auto& batches = tape_.batches();
  batchEntry_.assign(batches.size(), {});
  batchScale_.assign(batches.size(), {});
  batchModes_.assign(batches.size(), {});
  batchRows_.assign(batches.size(), {});
  for (size_t b = 0; b < batches.size(); ++b) {
    const auto& batch = batches[b];
    size_t n = batch.programs.size();
    auto& entry = batchEntry_[b];
    auto& scale = batchScale_[b];
    entry.assign(batch.imm.size(), -1);
    scale.assign(batch.imm.size(), 0);
    for (size_t e = 0; e < n; ++e) {
      int32_t begin = tape_.programs()[static_cast<size_t>(batch.programs[e])].begin;
      for (int32_t k = 0; k < batch.len; ++k) {
        entry[static_cast<size_t>(k) * n + e] = insEntry[static_cast<size_t>(begin + k)];
        scale[static_cast<size_t>(k) * n + e] = insScale[static_cast<size_t>(begin + k)];
      }
    }
    batchModes_[b] = tape_.Modes(static_cast<int32_t>(b), entry.data(), scale.data());
    if (batch.rows) {
      rowBatches_.push_back(static_cast<int32_t>(b));
      for (int32_t p : batch.programs) batchRows_[b].push_back(tape_.RowOf(p));
    }
  }
  for (int row = 0; row < Rows(); ++row) {
    const auto& d = tape_.decisions()[static_cast<size_t>(tape_.RowDecision(row))];
    if (d.condition >= 0 || tape_.bodies()[static_cast<size_t>(d.yes)].program < 0) decidedRows_.push_back(row);
  }
  activeBody_.assign(decidedRows_.size(), -1);
  decidedIndex_.assign(static_cast<size_t>(Rows()), -1);
  for (size_t i = 0; i < decidedRows_.size(); ++i) decidedIndex_[static_cast<size_t>(decidedRows_[i])] = static_cast<int32_t>(i);
}

const double* EquationSystem::RunBatch(int32_t batch, double t, bool forward, bool gradient, double cj,
                                       double* values) {
  double* v = values_.data() + valuesAt_[static_cast<size_t>(batch)];
  double* r = gradient ? nullptr : results_.data();
  if (forward) tape_.Forward(batch, leafVal_.data(), t, v, nullptr, r);
  if (gradient)
    tape_.Reverse(batch, v, tadj_.data(), batchEntry_[static_cast<size_t>(batch)].data(),
                  batchScale_[static_cast<size_t>(batch)].data(), batchModes_[static_cast<size_t>(batch)].data(), cj,
                  values);
  return r;
}

bool EquationSystem::SamePoint(double t, const double* x, const double* xp) const {
  size_t bytes = lastX_.size() * sizeof(double);
  if (!haveForward_ || t != lastT_ || (bytes && std::memcmp(lastX_.data(), x, bytes) != 0)) return false;
  return mode_ != SystemMode::Run || !bytes || (xp && std::memcmp(lastXP_.data(), xp, bytes) == 0);
}

std::string EquationSystem::UnknownLabel(int k) const {
  const Unknown& u = unknowns_[static_cast<size_t>(k)];
  if (u.derivative) return "der(" + static_cast<QL_DerivativeVar*>(u.var)->Of().Path() + ")";
  return u.var->Path();
}

std::string EquationSystem::RowLabel(int row) const {
  if (activeKnown_ && row >= 0 && static_cast<size_t>(row) < decidedIndex_.size()) {
    int32_t d = decidedIndex_[static_cast<size_t>(row)];
    if (d >= 0) return tape_.BodyLabel(activeBody_[static_cast<size_t>(d)]);
  }
  std::vector<int32_t> bodies;
  tape_.BodiesOf(row, bodies);
  return bodies.empty() ? "equation row " + std::to_string(row) : tape_.BodyLabel(bodies.front());
}

void EquationSystem::Pass(bool before) {
  haveForward_ = false;
  for (const Proc& p : procs_) {
    int status = 0;
    std::string why;
    try {
      status = before ? p.proc->Precall(true) : p.proc->Postcall(true);
    } catch (const QL_FatalError& e) {
      status = -1;
      why = e.message;
    }
    if (status >= 0) continue;
    if (why.empty()) why = p.proc->LastMessage().empty() ? "status " + std::to_string(status) : p.proc->LastMessage();
    throw HostError(std::string("the ") + (before ? "pre-call" : "post-call") + " pass of the procedure of " +
                    RowLabel(tape_.procRows()[static_cast<size_t>(p.rows[0])].row) + " failed: " + why);
  }
}

void EquationSystem::StartFromProcedureOutputs(double t, double* x) {
  if (procs_.empty() || mode_ == SystemMode::Run) return;
  std::vector<double> F(static_cast<size_t>(Rows()));
  std::string ignored;
  Residuals(t, x, nullptr, F.data(), &ignored);
  const auto& rows = tape_.procRows();
  for (size_t n = 0; n < rows.size(); ++n) {
    const auto& pr = rows[n];
    if (pr.leaves.empty()) continue;
    const Source& out = sources_[static_cast<size_t>(pr.leaves.front())];
    double r = F[static_cast<size_t>(pr.row)];
    if (out.kind != Source::X || !std::isfinite(r)) continue;
    // Only the procedure row of the branch in force gave the row's residual.
    int32_t d = decidedIndex_[static_cast<size_t>(pr.row)];
    if (d < 0 || tape_.bodies()[static_cast<size_t>(activeBody_[static_cast<size_t>(d)])].procRow != static_cast<int32_t>(n))
      continue;
    x[out.index] -= r;  // the residual is the variable less the procedure's output
  }
  haveForward_ = false;
}

std::vector<QL_Variable*> EquationSystem::FixedVariablesOf(int row) const {
  std::vector<int32_t> bodies, leaves;
  tape_.BodiesOf(row, bodies);
  for (int32_t body : bodies) {
    const auto& b = tape_.bodies()[static_cast<size_t>(body)];
    if (b.program < 0) {
      const auto& own = tape_.procRows()[static_cast<size_t>(b.procRow)].leaves;
      leaves.insert(leaves.end(), own.begin(), own.end());
      continue;
    }
    const auto& p = tape_.programs()[static_cast<size_t>(b.program)];
    for (int32_t k = p.begin; k < p.end; ++k)
      if (tape_.code()[static_cast<size_t>(k)].op == TOp::Leaf) leaves.push_back(tape_.code()[static_cast<size_t>(k)].a);
  }
  std::vector<QL_Variable*> out;
  for (int32_t l : leaves) {
    QL_VarParam* v = tape_.leaves()[static_cast<size_t>(l)];
    if (sources_[static_cast<size_t>(l)].kind != Source::Input || v->TypeKind() != QL_TypeKind::Variable) continue;
    auto* var = static_cast<QL_Variable*>(v);
    if (std::find(out.begin(), out.end(), var) == out.end()) out.push_back(var);
  }
  return out;
}

std::string EquationSystem::BoundViolation(const double* x, double tolerance) const {
  for (size_t k = 0; k < unknowns_.size(); ++k) {
    const double lo = lower_[k], hi = upper_[k], v = x[k];
    const char* side = nullptr;
    double bound = 0.0;
    if (v < lo - tolerance * std::max(std::fabs(lo), 1.0)) {
      side = "below its lower";
      bound = lo;
    } else if (v > hi + tolerance * std::max(std::fabs(hi), 1.0)) {
      side = "above its upper";
      bound = hi;
    }
    if (side)
      return UnknownLabel(static_cast<int>(k)) + " = " + FormatNumber(v, 10) + " lies " + side + " bound " +
             FormatNumber(bound, 10);
  }
  return "";
}

void EquationSystem::RefreshInputs() {
  haveForward_ = false;
  for (size_t n = 0; n < inputLeaf_.size(); ++n) {
    QL_VarParam* v = tape_.leaves()[static_cast<size_t>(inputLeaf_[n])];
    // A fixed or steady-start variable's derivative is zero.
    inputs_[n] = v->TypeKind() == QL_TypeKind::Derivative ? 0.0 : v->Real();
  }
}

void EquationSystem::ReadUnknowns(double* x, double* xp) const {
  for (size_t k = 0; k < unknowns_.size(); ++k) {
    const Unknown& u = unknowns_[k];
    x[k] = u.var->Real();
    if (xp) xp[k] = u.differential ? static_cast<QL_Variable*>(u.var)->DERIVATIVE().Real() : 0.0;
  }
}

void EquationSystem::WriteUnknowns(const double* x, const double* xp) const {
  for (size_t k = 0; k < unknowns_.size(); ++k) {
    const Unknown& u = unknowns_[k];
    u.var->SetCurrentValue(x[k]);
    if (xp && u.differential) static_cast<QL_Variable*>(u.var)->DERIVATIVE().SetCurrentValue(xp[k]);
  }
}

void EquationSystem::Gather(const double* x, const double* xp) {
  double* v = leafVal_.data();
  for (const auto& [leaf, k] : fromX_) v[leaf] = x[k];
  for (const auto& [leaf, k] : fromXP_) v[leaf] = xp ? xp[k] : 0.0;
  for (size_t n = 0; n < inputLeaf_.size(); ++n) v[inputLeaf_[n]] = inputs_[n];
  ++stamp_;
}

bool EquationSystem::Condition(int32_t c, double t) {
  size_t n = static_cast<size_t>(c);
  if (condStamp_[n] != stamp_) {
    int32_t batch = tape_.BatchOf(tape_.conditions()[n].program);
    double* v = values_.data() + valuesAt_[static_cast<size_t>(batch)];
    double result = 0.0;
    tape_.Forward(batch, leafVal_.data(), t, v, locks_, &result);
    condValue_[n] = result != 0.0 ? 1 : 0;
    condStamp_[n] = stamp_;
  }
  return condValue_[n] != 0;
}

int32_t EquationSystem::ActiveBody(int row, double t) {
  const auto& decisions = tape_.decisions();
  int32_t d = tape_.RowDecision(row);
  while (decisions[static_cast<size_t>(d)].condition >= 0) {
    const auto& node = decisions[static_cast<size_t>(d)];
    d = Condition(node.condition, t) ? node.yes : node.no;
  }
  return decisions[static_cast<size_t>(d)].yes;
}

bool EquationSystem::EvalProc(int32_t index, bool derivatives, std::string* why) {
  size_t pi = static_cast<size_t>(index);
  if (procStamp_[pi] == stamp_) return procStatus_[pi] >= 0;
  Proc& p = procs_[pi];
  // The procedure reads its arguments from the variables themselves.
  for (int32_t l : p.leaves)
    if (sources_[static_cast<size_t>(l)].kind != Source::Input)
      tape_.leaves()[static_cast<size_t>(l)]->SetCurrentValue(leafVal_[static_cast<size_t>(l)]);
  double* out = procOut_.data() + procOutAt_[pi];
  int position = 0;
  int expected = static_cast<int>(p.rows.size()) * (derivatives ? p.width : 1);
  int status = 0;
  try {
    status = derivatives ? p.proc->ProcedureDerivatives(out, position) : p.proc->ProcedureResiduals(out, position);
  } catch (const QL_FatalError& e) {
    status = -1;
    if (why && why->empty()) *why = "the procedure of " + RowLabel(tape_.procRows()[static_cast<size_t>(p.rows[0])].row) + ": " + e.message;
  }
  if (status >= 0 && position != expected) {
    status = -1;
    if (why && why->empty())
      *why = "the procedure of " + RowLabel(tape_.procRows()[static_cast<size_t>(p.rows[0])].row) + " gave " +
             std::to_string(position) + " values where " + std::to_string(expected) + " were expected";
  }
  if (status < 0 && why && why->empty()) {
    *why = "the procedure of " + RowLabel(tape_.procRows()[static_cast<size_t>(p.rows[0])].row) + " failed with status " +
           std::to_string(status);
    if (!p.proc->LastMessage().empty()) *why += ": " + p.proc->LastMessage();
  }
  procStamp_[pi] = stamp_;
  procStatus_[pi] = status;
  return status >= 0;
}

bool EquationSystem::Residuals(double t, const double* x, const double* xp, double* F, std::string* why) {
  bool ok = Evaluate(t, x, xp, false, 0.0, F, why);
  haveForward_ = true;
  lastT_ = t;
  lastX_.assign(x, x + Cols());
  if (mode_ == SystemMode::Run && xp) lastXP_.assign(xp, xp + Cols());
  return ok;
}

bool EquationSystem::Jacobian(double t, const double* x, const double* xp, double cj, double* values, std::string* why) {
  std::fill(values, values + NonZeros(), 0.0);
  return Evaluate(t, x, xp, true, cj, values, why);
}

bool EquationSystem::Evaluate(double t, const double* x, const double* xp, bool gradient, double cj, double* out,
                              std::string* why) {
  // A Jacobian at the point of the last residuals takes their forward values
  // and the branches they took; only procedures read the leaves again.
  bool forward = !gradient || !SamePoint(t, x, xp);
  if (forward || !procs_.empty())
    Gather(x, xp);
  else
    ++stamp_;
  // Equations without IFs, a batch at a time.
  for (int32_t batch : rowBatches_) {
    const double* r = RunBatch(batch, t, forward, gradient, cj, out);
    if (gradient) continue;
    const auto& rows = batchRows_[static_cast<size_t>(batch)];
    for (size_t e = 0; e < rows.size(); ++e) out[rows[e]] = r[e];
  }
  // Equations with IFs, and procedure rows, one at a time.
  bool ok = true;
  for (size_t i = 0; i < decidedRows_.size(); ++i) {
    int row = decidedRows_[i];
    if (forward) activeBody_[i] = ActiveBody(row, t);
    activeKnown_ = activeKnown_ || forward;
    const auto& b = tape_.bodies()[static_cast<size_t>(activeBody_[i])];
    if (b.program >= 0) {
      const double* r = RunBatch(tape_.BatchOf(b.program), t, forward, gradient, cj, out);
      if (!gradient) out[row] = *r;
      continue;
    }
    int32_t pi = procOfRow_[static_cast<size_t>(b.procRow)];
    const Proc& p = procs_[static_cast<size_t>(pi)];
    int32_t ordinal = tape_.procRows()[static_cast<size_t>(b.procRow)].ordinal;
    if (!EvalProc(pi, gradient, why)) {
      ok = false;
      if (!gradient) out[row] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    const double* v = procOut_.data() + procOutAt_[static_cast<size_t>(pi)];
    if (!gradient) {
      out[row] = v[ordinal];
      continue;
    }
    const double* d = v + static_cast<size_t>(ordinal) * static_cast<size_t>(p.width);
    const auto& entries = procEntry_[static_cast<size_t>(b.procRow)];
    for (size_t j = 0; j < entries.size(); ++j)
      if (entries[j] >= 0) out[entries[j] / 2] += (entries[j] & 1) ? cj * d[j] : d[j];
  }
  return ok;
}

template <class F>
void EquationSystem::EachComparison(double t, const double* x, const double* xp, F&& f) {
  Gather(x, xp);
  const auto& cmps = tape_.comparisons();
  int32_t evaluated = -1;
  double* v = nullptr;
  for (size_t n = 0; n < cmps.size(); ++n) {
    // The comparisons of one condition stand together: its program runs once.
    if (cmps[n].condition != evaluated) {
      evaluated = cmps[n].condition;
      int32_t batch = tape_.BatchOf(tape_.conditions()[static_cast<size_t>(evaluated)].program);
      v = values_.data() + valuesAt_[static_cast<size_t>(batch)];
      tape_.Forward(batch, leafVal_.data(), t, v, nullptr, nullptr);
    }
    f(n, cmps[n], v);
  }
}

void EquationSystem::ComparisonGaps(double t, const double* x, const double* xp, double* gaps) {
  EachComparison(t, x, xp, [&](size_t n, const Tape::Comparison& c, const double* v) {
    double g = tape_.ComparisonGap(c, v);
    gaps[n] = std::isfinite(g) ? g : 1.0;
  });
}

void EquationSystem::ComparisonOutcomes(double t, const double* x, const double* xp, int8_t* out) {
  EachComparison(t, x, xp, [&](size_t n, const Tape::Comparison& c, const double* v) {
    out[n] = tape_.ComparisonHolds(c, v) ? 1 : 0;
  });
}

std::vector<int8_t> EquationSystem::ConditionValues(double t, const double* x, const double* xp) {
  Gather(x, xp);
  std::vector<int8_t> out(tape_.conditions().size());
  for (size_t c = 0; c < out.size(); ++c) out[c] = Condition(static_cast<int32_t>(c), t) ? 1 : 0;
  return out;
}

std::vector<int8_t> EquationSystem::ActiveDifferential(double t, const double* x, const double* xp) {
  Gather(x, xp);
  std::vector<int8_t> out(unknowns_.size(), 0);
  const auto& code = tape_.code();
  auto mark = [&](int32_t leaf) {
    const Source& s = sources_[static_cast<size_t>(leaf)];
    if (s.kind == Source::XP) out[static_cast<size_t>(s.index)] = 1;
  };
  for (int row = 0; row < Rows(); ++row) {
    const auto& b = tape_.bodies()[static_cast<size_t>(ActiveBody(row, t))];
    if (b.program < 0) {
      for (int32_t leaf : tape_.procRows()[static_cast<size_t>(b.procRow)].leaves) mark(leaf);
      continue;
    }
    const auto& p = tape_.programs()[static_cast<size_t>(b.program)];
    for (int32_t k = p.begin; k < p.end; ++k)
      if (code[static_cast<size_t>(k)].op == TOp::Leaf) mark(code[static_cast<size_t>(k)].a);
  }
  return out;
}

std::vector<int32_t> EquationSystem::Matching() const {
  // A maximum matching of equations to unknowns over the pattern of every
  // branch, by augmenting paths.
  int rows = Rows(), cols = Cols();
  std::vector<int32_t> rowOf(static_cast<size_t>(cols), -1), colOf(static_cast<size_t>(rows), -1);
  for (int r = 0; r < rows; ++r)
    for (int32_t e = rowPtr_[static_cast<size_t>(r)]; e < rowPtr_[static_cast<size_t>(r) + 1]; ++e) {
      int32_t c = colIdx_[static_cast<size_t>(e)];
      if (rowOf[static_cast<size_t>(c)] < 0) {
        rowOf[static_cast<size_t>(c)] = r;
        colOf[static_cast<size_t>(r)] = c;
        break;
      }
    }
  std::vector<int32_t> seen(static_cast<size_t>(cols), -1);
  struct Frame {
    int32_t row;
    int32_t next;
  };
  for (int r = 0; r < rows; ++r) {
    if (colOf[static_cast<size_t>(r)] >= 0) continue;
    std::vector<Frame> stack{{r, rowPtr_[static_cast<size_t>(r)]}};
    std::vector<int32_t> via;  // the column taken at each level
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.next >= rowPtr_[static_cast<size_t>(f.row) + 1]) {
        stack.pop_back();
        if (!via.empty()) via.pop_back();
        continue;
      }
      int32_t c = colIdx_[static_cast<size_t>(f.next++)];
      if (seen[static_cast<size_t>(c)] == r) continue;
      seen[static_cast<size_t>(c)] = r;
      int32_t owner = rowOf[static_cast<size_t>(c)];
      via.push_back(c);
      if (owner < 0) {
        // Flip the path.
        for (size_t level = 0; level < via.size(); ++level) {
          int32_t row = stack[level].row, col = via[level];
          rowOf[static_cast<size_t>(col)] = row;
          colOf[static_cast<size_t>(row)] = col;
        }
        break;
      }
      stack.push_back({owner, rowPtr_[static_cast<size_t>(owner)]});
    }
  }
  return colOf;
}

std::string EquationSystem::StructureReport() const {
  int rows = Rows(), cols = Cols();
  std::vector<int32_t> colOf = Matching(), rowOf(static_cast<size_t>(cols), -1);
  for (int r = 0; r < rows; ++r)
    if (colOf[static_cast<size_t>(r)] >= 0) rowOf[static_cast<size_t>(colOf[static_cast<size_t>(r)])] = r;
  std::vector<std::string> freeCols, freeRows;
  for (int c = 0; c < cols; ++c)
    if (rowOf[static_cast<size_t>(c)] < 0) freeCols.push_back(UnknownLabel(c));
  for (int r = 0; r < rows; ++r)
    if (colOf[static_cast<size_t>(r)] < 0) freeRows.push_back(RowLabel(r));
  if (rows == cols && freeCols.empty()) return "";

  int derivatives = 0;
  for (const auto& u : unknowns_) derivatives += u.derivative ? 1 : 0;
  std::string out;
  if (rows != cols) {
    out = "the system is not square: " + std::to_string(rows) + " equations and " + std::to_string(cols) +
          " unknowns (" + std::to_string(cols - derivatives) + " free variables, " + std::to_string(derivatives) +
          " time derivatives), with " + std::to_string(fixed_) + " variables fixed. ";
    if (cols > rows)
      out += "It has " + std::to_string(cols - rows) + " degree(s) of freedom too many: fix " +
             std::to_string(cols - rows) + " variable(s)";
    else
      out += "It is over-specified by " + std::to_string(rows - cols) + ": free " + std::to_string(rows - cols) +
             " fixed variable(s) or drop equations";
  } else {
    out = "the system is structurally singular: " + std::to_string(freeRows.size()) +
          " equation(s) find no unknown of their own";
  }
  if (!freeCols.empty()) out += ". Unknowns that no equation determines: " + Join(freeCols, ", ", 12);
  if (!freeRows.empty()) out += ". Equations left without an unknown: " + Join(freeRows, ", ", 12);
  return out;
}

std::vector<EquationSystem::Block> EquationSystem::Blocks() const {
  const int rows = Rows();
  if (rows != Cols()) return {};
  std::vector<int32_t> colOf = Matching(), rowOf(static_cast<size_t>(rows), -1);
  for (int r = 0; r < rows; ++r) {
    if (colOf[static_cast<size_t>(r)] < 0) return {};
    rowOf[static_cast<size_t>(colOf[static_cast<size_t>(r)])] = r;
  }
  // Row r depends on the row matched to each unknown it uses. The strongly
  // connected components of that graph (Tarjan's algorithm, without
  // recursion) come out with every component after those it depends on.
  std::vector<int32_t> index(static_cast<size_t>(rows), -1), low(static_cast<size_t>(rows), 0), open;
  std::vector<int8_t> onStack(static_cast<size_t>(rows), 0);
  std::vector<Block> blocks;
  int32_t counter = 0;
  struct Frame {
    int32_t row;
    int32_t next;
  };
  for (int32_t root = 0; root < rows; ++root) {
    if (index[static_cast<size_t>(root)] >= 0) continue;
    std::vector<Frame> stack{{root, rowPtr_[static_cast<size_t>(root)]}};
    index[static_cast<size_t>(root)] = low[static_cast<size_t>(root)] = counter++;
    open.push_back(root);
    onStack[static_cast<size_t>(root)] = 1;
    while (!stack.empty()) {
      Frame& f = stack.back();
      const size_t r = static_cast<size_t>(f.row);
      if (f.next < rowPtr_[r + 1]) {
        const int32_t w = rowOf[static_cast<size_t>(colIdx_[static_cast<size_t>(f.next++)])];
        if (index[static_cast<size_t>(w)] < 0) {
          index[static_cast<size_t>(w)] = low[static_cast<size_t>(w)] = counter++;
          open.push_back(w);
          onStack[static_cast<size_t>(w)] = 1;
          stack.push_back({w, rowPtr_[static_cast<size_t>(w)]});
        } else if (onStack[static_cast<size_t>(w)]) {
          low[r] = std::min(low[r], index[static_cast<size_t>(w)]);
        }
        continue;
      }
      if (low[r] == index[r]) {
        Block b;
        int32_t w;
        do {
          w = open.back();
          open.pop_back();
          onStack[static_cast<size_t>(w)] = 0;
          b.rows.push_back(w);
        } while (w != f.row);
        std::sort(b.rows.begin(), b.rows.end());
        for (int32_t row : b.rows) b.cols.push_back(colOf[static_cast<size_t>(row)]);
        blocks.push_back(std::move(b));
      }
      const int32_t done = f.row;
      stack.pop_back();
      if (!stack.empty()) {
        const size_t parent = static_cast<size_t>(stack.back().row);
        low[parent] = std::min(low[parent], low[static_cast<size_t>(done)]);
      }
    }
  }
  return blocks;
}
