// The pieces the kinetic parameter structures share: the eight driving-force
// coefficients, the adsorption terms, numeric literals that keep their kind,
// and the pressure-unit table with its chain of tests.
#pragma once

#include "../frame/frame.h"
#include "adsparam.h"

// A literal of a statement: integer or real, as the statement writes it.
struct QL_Number {
  double value;
  bool integer;
};
constexpr QL_Number QL_Int(int v) { return {static_cast<double>(v), true}; }
constexpr QL_Number QL_Real(double v) { return {v, false}; }

void QL_SetNumber(QL_Assigner& s, int k, QL_VarParamProp& target, QL_Number n);

// True when the parameter's text equals the literal, letter case ignored.
bool QL_Is(const QL_VarParamProp& p, const char* text);

// The four-statement coefficient: value, fixed, -1e15, 1e15.
void QL_AssignBoundedCoefficient(QL_Assigner& s, int first, QL_REALVARIABLE& coef, QL_Number value);

// AF..DR: forward (A-D F) and reverse (A-D R) driving-force constants
// exp(A + B/T + C ln T + D T).
class QL_DrivingForceCoefs {
 public:
  QL_REALVARIABLE AF{true};
  QL_REALVARIABLE BF{true};
  QL_REALVARIABLE CF{true};
  QL_REALVARIABLE DF{true};
  QL_REALVARIABLE AR{true};
  QL_REALVARIABLE BR{true};
  QL_REALVARIABLE CR{true};
  QL_REALVARIABLE DR{true};

 protected:
  void RegisterCoefs(QL_Registrar& r);
  // Statements first .. first + 31, four per coefficient.
  void AssignCoefs(QL_Assigner& s, int first);
};

// The adsorption expression: NADSTERM terms, four coefficients of each
// term's adsorption constant, the adsorption power and one record per term.
class QL_AdsorptionTerms {
 public:
  QL_INTEGERPARAMETER NADSTERM{true};
  QL_INTEGERSET ADSTERMSET;
  QL_ARRAY_II<QL_REALVARIABLE> KADSCOEF;
  QL_INTEGERSET QL_KADSCOEF_SET2;
  QL_REALVARIABLE ADS_POWER{true};
  QL_ARRAY_I<QL_ADSPARAM> ADSPARAM;

  // The union of the active components of every term in ADSTERMSET; terms
  // whose record does not exist yet add nothing.
  RQValue AdsorbedComponents();

 protected:
  void RegisterTerms(QL_Registrar& r, const char* nadstermDesc, const char* termSetDesc);
  void TermDims();
  // Statement 1: the coefficient numbers 1 to 4.
  void TermIndexSet(QL_Assigner& s);
  // From statement 2 on: NADSTERM, ADSTERMSET, the coefficients (with bound
  // statements when boundCoefs), the adsorption power. Returns the next number.
  int AssignTerms(QL_Assigner& s, bool boundCoefs);
};

// Which statement numbers of the pressure-unit table a chain uses.
enum class QL_PressureChain { ClassRecord, ReactionUnion };

// CONCUNITCONV1 and CONCUNITCONV2 for a partial-pressure basis: the size of one
// PRESUNIT in N/sqm and a gauge unit's offset. Runs only when the basis is
// "Partial pressure"; the first unit that matches assigns.
void QL_AssignPressureUnit(QL_Assigner& s, QL_PressureChain chain, const QL_VarParamProp& cbasis,
                           const QL_VarParamProp& presunit, QL_VarParamProp& conv1, QL_VarParamProp& conv2);
