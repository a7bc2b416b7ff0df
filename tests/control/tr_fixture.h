// The total-reflux tests: the block in the test column over the LIGHT/HEAVY
// test components (molar weight 50, 10 kmol/m3), unless a test names others.
#pragma once

#include <string>
#include <vector>

#include "tests/column/column_fixture.h"
#include "tr_column.h"

class TotalRefluxTest : public TestComponentsTest {
 protected:
  // A fresh test column over the components with the settings, built with
  // its equations.
  QL_TRCOLUMN& Column(const std::vector<std::string>& settings,
                      const std::vector<std::string>& components = {"LIGHT", "HEAVY"});
  QL_TRCOLUMN& column() { return static_cast<QL_TRCOLUMN&>(session_->root()); }
  QL_TOTALREFLUXZW& Block() { return column().Block(); }
  // The residuals of the block's equations of that name ("QL_Eqn16", or with
  // a procedure's output suffix "QL_Eqn19[1]") at the values in place, in
  // build order.
  std::vector<double> BlockResiduals(const std::string& name) { return ResidualsOf(Block(), name); }
  // The same for the equations of model m.
  std::vector<double> ResidualsOf(const QL_ModelType& m, const std::string& name);
  // The single residual of that name; a test failure when there is not
  // exactly one.
  double BlockResidual(const std::string& name);
  // The number of the block's equations numbered first to last ("QL_Eqn<n>",
  // each output of a procedure one equation).
  int Stretch(int first, int last) { return StretchOf(Block(), first, last); }
  static int StretchOf(const QL_ModelType& m, int first, int last);
  // The words of a text, split at white space.
  static std::vector<std::string> Words(const std::string& text);
  // Sets a variable's value in place, as a solver would.
  static void Put(QL_VarParam& v, double value) { v.AssignUser(RQValue(value)); }
};
