#include "tamberlib.h"

const char* QL_CONNECTION::QL_ContainerId = "QL_CONNECTION";
const char* QL_CONTROLSIGNAL::QL_ContainerId = "QL_CONTROLSIGNAL";

QL_GENERICMODEL::QL_GENERICMODEL(bool full, QL_Container*) {
  if (full) Construct();
}
void QL_GENERICMODEL::Construct() { ComponentList.AddProperty(this, "ComponentList", nullptr, QL_DirNone, false); }

QL_GENERICSTREAM::QL_GENERICSTREAM(bool full, QL_Container*) {
  if (full) Construct();
}
void QL_GENERICSTREAM::Construct() { ComponentList.AddProperty(this, "ComponentList", nullptr, QL_DirNone, false); }

QL_GENERICSTRUCTURE::QL_GENERICSTRUCTURE(bool full, QL_Container*) {
  if (full) Construct();
}
void QL_GENERICSTRUCTURE::Construct() { ComponentList.AddProperty(this, "ComponentList", nullptr, QL_DirNone, false); }

QL_GENERICPORT::QL_GENERICPORT(bool full, QL_Container*) {
  if (full) Construct();
}
void QL_GENERICPORT::Construct() {
  ComponentList.AddProperty(this, "ComponentList", nullptr, QL_DirNone, false);
  IsConnected.AddProperty(this, "IsConnected", nullptr, QL_DirNone, false);
}

QL_CONNECTION::QL_CONNECTION(bool, QL_Container*) {}
QL_CONTROLSIGNAL::QL_CONTROLSIGNAL(bool, QL_Container*) {}
