// What the table-driven model types share: the tests of an option's text
// their statements make, and the macros that expand their member tables.
#pragma once

// An option's text against one value, ignoring case.
bool QL_Same(const char* text, const char* literal);
// An option's text against a list of values written as a set literal, each
// value followed by a double quote ("Normal\"TotalReflux\"").
bool QL_In(const char* text, const char* literal);

// Member tables: a type lists its members as ROW(KIND, NAME, CLASS, DESC)
// rows and expands the table once to declare them and once to register them.
// GLOBAL and EXTERNAL rows are references; OWN, VALUE and ARRAY rows own
// members; IN and OUT rows ports; a SUBMODELS row an optional submodel array
// with its generated integer set, declared after the array and registered
// before it; an INDEXED row the same for an array of data; a KEYED row an
// array over a generated string set. A row may carry further columns of the
// type's own (the sets it is bound to); declaring and registering skip them.
#define QL_MEMBER_DECL_GLOBAL(NAME, CLASS) QL_Global<CLASS> NAME;
#define QL_MEMBER_DECL_EXTERNAL(NAME, CLASS) QL_External<CLASS> NAME;
#define QL_MEMBER_DECL_OWN(NAME, CLASS) QL_FullMember<CLASS> NAME;
#define QL_MEMBER_DECL_VALUE(NAME, CLASS) QL_FullMember<CLASS> NAME;
#define QL_MEMBER_DECL_ARRAY(NAME, CLASS) QL_FullMember<CLASS> NAME;
#define QL_MEMBER_DECL_IN(NAME, CLASS) QL_FullMember<CLASS> NAME;
#define QL_MEMBER_DECL_OUT(NAME, CLASS) QL_FullMember<CLASS> NAME;
#define QL_MEMBER_DECL_SUBMODELS(NAME, CLASS) \
  CLASS NAME;                                 \
  QL_INTEGERSET QL_##NAME##_SET1;
#define QL_MEMBER_DECL_INDEXED(NAME, CLASS) QL_MEMBER_DECL_SUBMODELS(NAME, CLASS)
#define QL_MEMBER_DECL_KEYED(NAME, CLASS) \
  CLASS NAME;                             \
  QL_FullMember<QL_STRINGSET> QL_##NAME##_SET1;
#define QL_MEMBER_DECLARE(KIND, NAME, CLASS, DESC, ...) QL_MEMBER_DECL_##KIND(NAME, CLASS)

// The registrations, on a QL_Registrar named r.
#define QL_MEMBER_REG_GLOBAL(NAME, DESC) r(NAME, #NAME, DESC);
#define QL_MEMBER_REG_EXTERNAL(NAME, DESC) r(NAME, #NAME, DESC);
#define QL_MEMBER_REG_OWN(NAME, DESC) r(NAME, #NAME, DESC);
#define QL_MEMBER_REG_VALUE(NAME, DESC) r(NAME, #NAME, DESC);
#define QL_MEMBER_REG_ARRAY(NAME, DESC) r(NAME, #NAME, DESC);
#define QL_MEMBER_REG_IN(NAME, DESC) r.In(NAME, #NAME, DESC);
#define QL_MEMBER_REG_OUT(NAME, DESC) r.Out(NAME, #NAME, DESC);
#define QL_MEMBER_REG_SUBMODELS(NAME, DESC) \
  r.IndexSet(QL_##NAME##_SET1, #NAME, 1);   \
  r(NAME, #NAME, DESC);
#define QL_MEMBER_REG_INDEXED(NAME, DESC) QL_MEMBER_REG_SUBMODELS(NAME, DESC)
#define QL_MEMBER_REG_KEYED(NAME, DESC) QL_MEMBER_REG_SUBMODELS(NAME, DESC)
#define QL_MEMBER_REGISTER(KIND, NAME, CLASS, DESC, ...) QL_MEMBER_REG_##KIND(NAME, DESC)

// The dimensions of a data table's rows (OWN and INDEXED only): an INDEXED
// array over its generated set; an OWN row is bound by the type itself.
#define QL_MEMBER_DIM_OWN(NAME)
#define QL_MEMBER_DIM_INDEXED(NAME) NAME.SetDim(QL_##NAME##_SET1);
#define QL_MEMBER_DIMS(KIND, NAME, CLASS, DESC, ...) QL_MEMBER_DIM_##KIND(NAME)
