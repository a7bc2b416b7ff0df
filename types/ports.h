// The material port chain. Each port type adds to the one before:
//   QL_MAINPORT          flow, composition, temperature, pressure, enthalpy
//   QL_MOLEFRACTIONPORT  molar volume
//   QL_MATERIALPORT      the flowsheet's temperature limits, which bound T, and AV
//   QL_MATERIALPORTR     SLIP
//   QL_MATERIALPORTRREV  negative flow, and reverse-direction AV, T, H and composition
// Ports have properties, dimensions and assignments but no equations of their
// own: the equations between connected ports are the framework's. Ports have no
// exports; units hold them as members, port arrays and multiports.
#pragma once

#include "../frame/frame.h"
#include "variable_types.h"

class QL_MAINPORT : public QL_Generated<QL_MAINPORT, QL_GENERICPORT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MAINPORT)
  static const char* IdentityText() { return "Port MAINPORT\tV12"; }

  QL_FLOW_MOL F{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Z;
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ENTH_MOL H{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);

 protected:
  // Statement k: every component's fraction in z := 1/n over the n components.
  void EvenComposition(QL_Assigner& s, int k, QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& z);
};

class QL_MOLEFRACTIONPORT : public QL_Generated<QL_MOLEFRACTIONPORT, QL_MAINPORT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MOLEFRACTIONPORT)
  static const char* IdentityText() { return "Port MOLEFRACTIONPORT\tV12"; }

  QL_VOL_MOL V{true};

  void PropertyList(QL_Registrar& r);
};

class QL_MATERIALPORT : public QL_Generated<QL_MATERIALPORT, QL_MOLEFRACTIONPORT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MATERIALPORT)
  static const char* IdentityText() { return "Port MATERIALPORT\tV12"; }

  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_FRACTION AV{true};

  void PropertyList(QL_Registrar& r);
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

 protected:
  // Statements k and k + 1: the bounds of t := the current limits T_MAX and T_MIN.
  void LimitTemperature(QL_Assigner& s, int k, QL_TEMPERATURE& t);
};

class QL_MATERIALPORTR : public QL_Generated<QL_MATERIALPORTR, QL_MATERIALPORT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MATERIALPORTR)
  static const char* IdentityText() { return "Port MATERIALPORTR\tV12"; }

  QL_NOTYPE SLIP{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};

class QL_MATERIALPORTRREV : public QL_Generated<QL_MATERIALPORTRREV, QL_MATERIALPORTR> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MATERIALPORTRREV)
  static const char* IdentityText() { return "Port MATERIALPORTRREV\tV12"; }

  QL_FRACTION AVREV{true};
  QL_TEMPERATURE TREV{true};
  QL_ENTH_MOL HREV{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> ZREV;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};

// The inlet and outlet multiports: any number of material ports, one per
// connection. The two differ only in their class and in the direction their
// owner registers them with.
class QL_QL_MIMATERIALPORT : public QL_MULTIPORT<QL_MATERIALPORT> {};
class QL_QL_MOMATERIALPORT : public QL_MULTIPORT<QL_MATERIALPORT> {};
