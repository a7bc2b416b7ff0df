#include "host/properties_file.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "host/errors.h"
#include "platform/routines/propcore/propcore.h"

namespace {

using propcore::ComponentData;

// The range (K) of a correlation given without one; the ideal-gas heat
// capacity's reaches further.
constexpr double kRangeMin = 200.0, kRangeMax = 600.0, kGasRangeMax = 1500.0;
// What a row leaves out of its constants: the critical point only bounds the
// heat of vaporisation and the surface tension, which vanish above it.
constexpr double kDefaultTc = 1000.0, kDefaultPc = 50.0;

class Reader {
 public:
  explicit Reader(std::string path) : path_(std::move(path)) {}

  [[noreturn]] void Refuse(const YAML::Node& at, const std::string& what) const {
    std::string where = path_;
    if (at.IsDefined() && !at.Mark().is_null()) where += ":" + std::to_string(at.Mark().line + 1);
    throw HostError("properties file " + where + ": " + what, kExitFailed);
  }

  // One field of a map: its key, whether it must be there, and what reads it.
  struct Field {
    std::string name;
    bool required;
    std::function<void(const YAML::Node&)> read;
  };

  // Reads a map field by field: a key not listed, a key given twice or a
  // required field left out is refused. where names the row, prefix the
  // enclosing field ("psat." inside psat).
  void Map(const YAML::Node& node, const std::string& where, const std::string& prefix, const std::vector<Field>& fields) {
    const std::string self = prefix.empty() ? "" : ", field " + prefix.substr(0, prefix.size() - 1);
    if (!node.IsMap()) Refuse(node, where + self + ": must be a map of fields");
    std::set<std::string> seen;
    for (const auto& entry : node) {
      const std::string name = entry.first.IsScalar() ? entry.first.Scalar() : std::string();
      const Field* field = nullptr;
      for (const Field& f : fields)
        if (name == f.name) field = &f;
      if (!field) {
        std::string known;
        for (const Field& f : fields) known += (known.empty() ? "" : ", ") + f.name;
        Refuse(entry.first, where + ": unknown field \"" + prefix + name + "\" (the fields are " + known + ")");
      }
      if (!seen.insert(name).second) Refuse(entry.first, where + ", field " + prefix + name + ": is given twice");
      where_ = where + ", field " + prefix + name;
      field->read(entry.second);
    }
    for (const Field& f : fields)
      if (f.required && !seen.count(f.name)) Refuse(node, where + ": the required field " + prefix + f.name + " is missing");
  }

  // Readers of the field being read.
  double Number(const YAML::Node& n) const {
    double v = 0;
    if (!n.IsScalar() || !YAML::convert<double>::decode(n, v)) Refuse(n, where_ + ": is not a number");
    return v;
  }
  bool Logical(const YAML::Node& n) const {
    bool v = false;
    if (!n.IsScalar() || !YAML::convert<bool>::decode(n, v)) Refuse(n, where_ + ": must be true or false");
    return v;
  }
  std::string Name(const YAML::Node& n) const {
    if (!n.IsScalar()) Refuse(n, where_ + ": must be a name");
    return n.Scalar();
  }
  std::function<void(const YAML::Node&)> Into(double& target) {
    return [this, &target](const YAML::Node& n) { target = Number(n); };
  }

  // A correlation: a map of its coefficients (those named in required must be
  // given, the others default to 0) and range, or one number for its
  // constant form.
  void Correlation(const YAML::Node& n, const std::string& where, const std::string& name,
                   const std::vector<std::pair<std::string, double*>>& coefficients, const std::string& required,
                   const std::function<void(double)>& constant) {
    if (n.IsScalar()) {
      if (!constant) Refuse(n, where_ + ": must be a map of coefficients");
      constant(Number(n));
      return;
    }
    std::vector<Field> fields;
    for (const auto& [key, target] : coefficients)
      fields.push_back({key, key.size() == 1 && required.find(key) != std::string::npos, Into(*target)});
    Map(n, where, name + ".", fields);
  }

  propcore::UserComponent Component(const YAML::Node& row, const std::string& where) {
    propcore::UserComponent u;
    ComponentData& c = u.data;
    c.tc = kDefaultTc;
    c.pc = kDefaultPc;
    c.psat = {propcore::VaporPressureData::kAntoine, 0, 0, 0, 0, 0, kRangeMin, kRangeMax};
    c.cpig = {0, 0, 0, 0, kRangeMin, kGasRangeMax};
    c.rhol = {0, 0, 0, 0, kRangeMin, kRangeMax};
    c.cpl = c.kl = {0, 0, 0, 0, 0, kRangeMin, kRangeMax};
    c.mul = {0, 0, 0, 0, 0, kRangeMin, kRangeMax};
    c.muv = {0, 0, 0, 0, kRangeMin, kRangeMax};
    c.missing = propcore::kLiquidDensityProperty | propcore::kLiquidCpProperty | propcore::kConductivityProperty |
                propcore::kLiquidViscosityProperty | propcore::kVaporViscosityProperty |
                propcore::kSurfaceTensionProperty;
    u.tbFromVaporPressure = true;
    auto given = [&c](propcore::OptionalProperty p) { c.missing &= ~static_cast<unsigned>(p); };
    auto range = [](auto& d) { return std::vector<std::pair<std::string, double*>>{{"tmin", &d.tmin}, {"tmax", &d.tmax}}; };
    auto with = [](std::vector<std::pair<std::string, double*>> a, const std::vector<std::pair<std::string, double*>>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };

    Map(row, where, "",
        {
            {"name", true, [&](const YAML::Node& n) { u.name = Name(n); }},
            {"replace", false, [&](const YAML::Node& n) { u.replace = Logical(n); }},
            {"mw", true, Into(c.mw)},
            {"tc", false, Into(c.tc)},
            {"pc", false, Into(c.pc)},
            {"omega", false, Into(c.omega)},
            {"tb", false,
             [&](const YAML::Node& n) {
               c.tb = Number(n);
               u.tbFromVaporPressure = false;
             }},
            {"noncondensable", false, [&](const YAML::Node& n) { c.noncondensable = Logical(n); }},
            {"hf", false, Into(c.hf)},
            {"gf", false, Into(c.gf)},
            {"psat", true,
             [&](const YAML::Node& n) {
               auto& d = c.psat;
               std::string form = "antoine";
               std::vector<Field> fields{{"form", false, [&](const YAML::Node& f) { form = Name(f); }}};
               for (const auto& [key, target] : with({{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}, {"e", &d.e}}, range(d)))
                 fields.push_back({key, key == "a" || key == "b", Into(*target)});
               Map(n, where, "psat.", fields);
               if (form == "extended") {
                 d.form = propcore::VaporPressureData::kExtended;
               } else if (form != "antoine") {
                 where_ = where + ", field psat.form";
                 Refuse(n["form"], where_ + ": must be antoine or extended, not \"" + form + "\"");
               } else if (!n["c"]) {
                 Refuse(n, where + ": the required field psat.c is missing");
               }
             }},
            {"cpig", true,
             [&](const YAML::Node& n) {
               auto& d = c.cpig;
               Correlation(n, where, "cpig", with({{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}}, range(d)), "a",
                           [&](double v) { d.a = v; });
             }},
            {"hvap", true,
             [&](const YAML::Node& n) {
               auto& d = c.hvap;
               Correlation(n, where, "hvap", {{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}}, "a",
                           [&](double v) { d.a = v; });
             }},
            {"rhol", false,
             [&](const YAML::Node& n) {
               auto& d = c.rhol;
               given(propcore::kLiquidDensityProperty);
               Correlation(n, where, "rhol", with({{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}}, range(d)), "abcd",
                           [&](double v) { d = {v, 1.0, 1.0, 0.0, kRangeMin, kRangeMax}; });
             }},
            {"cpl", false, [&](const YAML::Node& n) { Polynomial(n, where, "cpl", c.cpl, given, propcore::kLiquidCpProperty); }},
            {"kl", false, [&](const YAML::Node& n) { Polynomial(n, where, "kl", c.kl, given, propcore::kConductivityProperty); }},
            {"mul", false,
             [&](const YAML::Node& n) {
               auto& d = c.mul;
               given(propcore::kLiquidViscosityProperty);
               Correlation(n, where, "mul",
                           with({{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}, {"e", &d.e}}, range(d)), "a",
                           [&](double v) {
                             if (!(v > 0)) Refuse(n, where_ + ": must be positive, not " + n.Scalar());
                             d.a = std::log(v);
                           });
             }},
            {"muv", false,
             [&](const YAML::Node& n) {
               auto& d = c.muv;
               given(propcore::kVaporViscosityProperty);
               Correlation(n, where, "muv", with({{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}}, range(d)), "a",
                           [&](double v) { d.a = v; });
             }},
            {"sigma", false,
             [&](const YAML::Node& n) {
               auto& d = c.sigma;
               given(propcore::kSurfaceTensionProperty);
               Correlation(n, where, "sigma", {{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}}, "a",
                           [&](double v) { d.a = v; });
             }},
        });
    return u;
  }

  template <class Given>
  void Polynomial(const YAML::Node& n, const std::string& where, const std::string& name, propcore::PolynomialData& d,
                  Given& given, propcore::OptionalProperty property) {
    given(property);
    Correlation(n, where, name,
                {{"a", &d.a}, {"b", &d.b}, {"c", &d.c}, {"d", &d.d}, {"e", &d.e}, {"tmin", &d.tmin}, {"tmax", &d.tmax}},
                "a", [&](double v) { d.a = v; });
  }

  propcore::UserPair Pair(const YAML::Node& row, const std::string& where) {
    propcore::UserPair p;
    Map(row, where, "",
        {
            {"i", true, [&](const YAML::Node& n) { p.i = Name(n); }},
            {"j", true, [&](const YAML::Node& n) { p.j = Name(n); }},
            {"aij", false, Into(p.aij)},
            {"bij", false, Into(p.bij)},
            {"aji", false, Into(p.aji)},
            {"bji", false, Into(p.bji)},
            {"alpha", true, Into(p.alpha)},
            {"replace", false, [&](const YAML::Node& n) { p.replace = Logical(n); }},
        });
    return p;
  }

  // The rows of a section, each read by read(row, where).
  template <class Row>
  std::vector<Row> Section(const YAML::Node& node, const char* section,
                           const std::function<Row(const YAML::Node&, const std::string&)>& read,
                           std::vector<YAML::Node>& rows) {
    if (!node.IsSequence()) Refuse(node, std::string("section ") + section + ": must be a list of rows");
    std::vector<Row> out;
    for (size_t k = 0; k < node.size(); ++k) {
      rows.push_back(node[k]);
      out.push_back(read(node[k], RowName(section, k, node[k])));
    }
    return out;
  }

  // "components row 2 (BENZENE)": rows count from 1 for the reader.
  static std::string RowName(const std::string& section, size_t k, const YAML::Node& row) {
    std::string name;
    if (row.IsMap()) {
      const char* key = section == "components" ? "name" : "i";
      if (row[key] && row[key].IsScalar()) name = row[key].Scalar();
      if (section != "components" && row["j"] && row["j"].IsScalar()) name += "-" + row["j"].Scalar();
    }
    return section + " row " + std::to_string(k + 1) + (name.empty() ? "" : " (" + name + ")");
  }

  void Load(const std::string& text) {
    YAML::Node root;
    try {
      root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
      throw HostError("properties file " + path_ + ":" + std::to_string(e.mark.line + 1) + ": is not YAML: " + e.msg,
                      kExitFailed);
    }
    if (!root.IsMap()) Refuse(root, "must be a map with the sections components: and nrtl:");
    std::vector<YAML::Node> componentRows, pairRows;
    std::vector<propcore::UserComponent> cs;
    std::vector<propcore::UserPair> ps;
    Map(root, "the file", "",
        {{"components", false,
          [&](const YAML::Node& n) {
            cs = Section<propcore::UserComponent>(
                n, "components", [this](const YAML::Node& r, const std::string& w) { return Component(r, w); },
                componentRows);
          }},
         {"nrtl", false, [&](const YAML::Node& n) {
            ps = Section<propcore::UserPair>(
                n, "nrtl", [this](const YAML::Node& r, const std::string& w) { return Pair(r, w); }, pairRows);
          }}});
    propcore::UserDataError error;
    if (propcore::AddUserData(std::move(cs), std::move(ps), &error) != propcore::kOk) {
      const auto& rows = error.section == "components" ? componentRows : pairRows;
      const YAML::Node row = error.row >= 0 && static_cast<size_t>(error.row) < rows.size() ? rows[error.row] : root;
      YAML::Node at = row.IsMap() ? row[error.field.substr(0, error.field.find('.'))] : row;
      Refuse(at ? at : row, RowName(error.section, static_cast<size_t>(error.row), row) + ", field " + error.field +
                                ": " + error.problem);
    }
  }

 private:
  std::string path_;
  std::string where_;  // the row and field being read
};

}  // namespace

void LoadPropertiesFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw HostError("properties file " + path + ": no such file", kExitFailed);
  if (!std::filesystem::is_regular_file(path, ec))
    throw HostError("properties file " + path + ": is not a regular file", kExitFailed);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError("properties file " + path + ": cannot be opened", kExitFailed);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw HostError("properties file " + path + ": cannot be read", kExitFailed);
  Reader(path).Load(text.str());
}
