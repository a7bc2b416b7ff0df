// Stand-in for the system library: the generic bases of models, structures,
// ports and streams, the multi-dimensional array bases, and the connection and
// control-signal types.
#pragma once

#include "../framework/qlnexp.h"

// Generic model base. Constructed with full set it registers its members at
// once; generated types pass full clear and register through their own Construct.
class QL_GENERICMODEL : public QL_ModelTypeEx2 {
 public:
  QL_GENERICMODEL(bool full, QL_Container* parent);
  void Construct();
  QL_COMPONENTLISTNAME ComponentList;
};

class QL_GENERICSTREAM : public QL_ModelTypeEx2 {
 public:
  QL_GENERICSTREAM(bool full, QL_Container* parent);
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Stream; }
  void Construct();
  QL_COMPONENTLISTNAME ComponentList;
};

class QL_GENERICSTRUCTURE : public QL_StructureTypeEx {
 public:
  QL_GENERICSTRUCTURE(bool full, QL_Container* parent);
  void Construct();
  QL_COMPONENTLISTNAME ComponentList;
};

class QL_GENERICPORT : public QL_PortTypeEx {
 public:
  QL_GENERICPORT(bool full, QL_Container* parent);
  void Construct();
  QL_COMPONENTLISTNAME ComponentList;
  QL_FalseLOGICALPARAMETER IsConnected;
};

// The connection object of a connection statement.
class QL_CONNECTION : public QL_ModelTypeEx2 {
 public:
  QL_CONNECTION(bool full, QL_Container* parent);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
};

// A control signal carrying one value between two variables.
class QL_CONTROLSIGNAL : public QL_ModelTypeEx2 {
 public:
  QL_CONTROLSIGNAL(bool full, QL_Container* parent);
  static const char* QL_ContainerId;
  const char* ContainerId() const override { return QL_ContainerId; }
};

class QL_BASE_II : public QL_Matrix {
 public:
  void SetDim(QL_Set& a, QL_Set& b) { Bind({&a, &b}); }
  QL_Type* Find(int a, int b) {
    QL_Key k[2] = {a, b};
    return FindKeys(k, 2);
  }
};

class QL_BASE_IS : public QL_Matrix {
 public:
  void SetDim(QL_Set& a, QL_Set& b) { Bind({&a, &b}); }
  QL_Type* Find(int a, const char* b) {
    QL_Key k[2] = {a, b};
    return FindKeys(k, 2);
  }
};

class QL_BASE_SI : public QL_Matrix {
 public:
  void SetDim(QL_Set& a, QL_Set& b) { Bind({&a, &b}); }
  QL_Type* Find(const char* a, int b) {
    QL_Key k[2] = {a, b};
    return FindKeys(k, 2);
  }
};

class QL_BASE_SS : public QL_Matrix {
 public:
  void SetDim(QL_Set& a, QL_Set& b) { Bind({&a, &b}); }
  QL_Type* Find(const char* a, const char* b) {
    QL_Key k[2] = {a, b};
    return FindKeys(k, 2);
  }
};

class QL_BASE_SIS : public QL_Matrix {
 public:
  void SetDim(QL_Set& a, QL_Set& b, QL_Set& c) { Bind({&a, &b, &c}); }
  QL_Type* Find(const char* a, int b, const char* c) {
    QL_Key k[3] = {a, b, c};
    return FindKeys(k, 3);
  }
};
