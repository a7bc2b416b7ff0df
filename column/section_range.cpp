#include "section_range.h"

namespace {
const char* const kStartDesc = "Starting stage for section";
const char* const kEndDesc = "End stage for section";
}  // namespace

void QL_SectionRange::Register(QL_Registrar& r) const {
  r(nstage, "NSTAGE");
  RegisterStart(r);
  RegisterEnd(r);
}

void QL_SectionRange::RegisterStart(QL_Registrar& r) const { r(start, "STARTSTAGE", kStartDesc); }
void QL_SectionRange::RegisterEnd(QL_Registrar& r) const { r(end, "ENDSTAGE", kEndDesc); }

void QL_SectionRange::Inner(QL_Assigner& s, int k) const {
  const int n = (*nstage).v();
  if (n > 2 && n - 1 >= static_cast<int>(end.UPPER().Integer())) {
    s.Set(k, end.UPPER(), n - 1);
    s.Set(k + 1, end, n - 1);
    s.Set(k + 2, end.LOWER(), 2);
    s.Set(k + 3, start.UPPER(), n - 1);
    s.Set(k + 4, start, 2);
    s.Set(k + 5, start.LOWER(), 2);
  } else if (n > 2) {
    s.Set(k + 6, start, 2);
    s.Set(k + 7, start.LOWER(), 2);
    s.Set(k + 8, start.UPPER(), n - 1);
    s.Set(k + 9, end, n - 1);
    s.Set(k + 10, end.LOWER(), 2);
    s.Set(k + 11, end.UPPER(), n - 1);
  } else {
    s.Set(k + 12, start, 2);
    s.Set(k + 13, start.LOWER(), 2);
    s.Set(k + 14, start.UPPER(), 2);
    s.Set(k + 15, end, 2);
    s.Set(k + 16, end.LOWER(), 2);
    s.Set(k + 17, end.UPPER(), 2);
  }
}

void QL_SectionRange::Whole(QL_Assigner& s, int k) const {
  s.Set(k, start.LOWER(), 1);
  s.Set(k + 1, start.UPPER(), (*nstage).v());
  s.Set(k + 2, start, 1);
  s.Set(k + 3, end.LOWER(), 1);
  s.Set(k + 4, end.UPPER(), (*nstage).v());
  s.Set(k + 5, end, (*nstage).v());
}
