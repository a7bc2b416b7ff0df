// The stand-in host framework: everything the library's types derive from and call.
#pragma once

#include "ql_alloc.h"
#include "ql_container.h"
#include "ql_matrix.h"
#include "ql_object.h"
#include "ql_procedure.h"
#include "ql_reference.h"
#include "ql_script.h"
#include "ql_session.h"
#include "ql_value.h"
#include "ql_varparam.h"
