// The properties file a user names with --properties: components and NRTL
// pairs of their own, added to the property core for the command. The file
// is data only: nothing in it names a path, a library or a command.
#pragma once

#include <string>

// Reads the YAML file at path and adds its rows to the property core. A file
// that cannot be read, is not YAML or has a row the core refuses throws a
// usage HostError naming the file, the line, the row and the field; the core
// is then left as it was.
void LoadPropertiesFile(const std::string& path);
