#include "generated.h"

#include <string>

QL_Registrar& QL_Registrar::operator()(QL_Type& m, const char* name, const char* desc) {
  m.AddProperty(owner_, name, desc, QL_DirNone, false);
  return *this;
}

QL_Registrar& QL_Registrar::operator()(QL_ExternalBase& m, const char* name, const char* desc) {
  m.AddProperty(owner_, name, desc, QL_DirNone, false);
  return *this;
}

QL_Registrar& QL_Registrar::operator()(QL_GlobalBase& m, const char* name, const char* desc) {
  m.AddProperty(owner_, name, desc, QL_DirNone, false);
  return *this;
}

QL_Registrar& QL_Registrar::operator()(QL_GlobalStructureRefBase& m, const char* name, const char* desc) {
  m.AddProperty(owner_, name, desc, QL_DirNone, false);
  return *this;
}

QL_Registrar& QL_Registrar::Sibling(QL_Type& m, const char* name, const char* desc, const char* sibling) {
  m.AddProperty(owner_, name, desc, sibling, QL_DirNone, false);
  return *this;
}

QL_Registrar& QL_Registrar::IndexSet(QL_Set& set, const char* arrayName, int dim) {
  std::string name = std::string("QL_") + arrayName + "_SET" + std::to_string(dim);
  set.AddProperty(owner_, name.c_str(), nullptr, QL_DirNone, false);
  return *this;
}

QL_Registrar& QL_Registrar::In(QL_Type& port, const char* name, const char* desc, QL_HostPortType host) {
  port.AddProperty(owner_, name, desc, QL_DirInput, false)->HostPortType(host);
  return *this;
}

QL_Registrar& QL_Registrar::Out(QL_Type& port, const char* name, const char* desc) {
  port.AddProperty(owner_, name, desc, QL_DirOutput, false)->HostPortType(QL_HostPortMaterial);
  return *this;
}

QL_Registrar& QL_Registrar::OutUnexported(QL_Type& port, const char* name, const char* desc) {
  port.AddProperty(owner_, name, desc, QL_DirOutput, false)->UnsetIsToBeExported();
  return *this;
}

void QL_Assigner::Connect(int k, QL_Container& conn, QL_Container& from, QL_Container& to) {
  if (auto* m = dynamic_cast<QL_ModelType*>(&owner_))
    m->Connection(static_cast<unsigned>(b_), static_cast<unsigned>(a_), k, conn, from, to);
}

void QL_Assigner::Connect(int k, QL_Container& conn, QL_Variable& from, QL_Variable& to) {
  if (auto* m = dynamic_cast<QL_ModelType*>(&owner_))
    m->Connection(static_cast<unsigned>(b_), static_cast<unsigned>(a_), k, conn, from, to);
}
