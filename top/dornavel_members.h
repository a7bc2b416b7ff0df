// The members of the batch column block, in registration order, as member-table
// rows (frame/table_helpers.h and the three kinds below): ROW(KIND, NAME,
// CLASS, DESC) and, for an array, a fifth column with the sets SetDims binds
// it to, first dimension first.
// In that column C is the block's component list, IN_F_, IN_CHARGE_, OUT_D_
// and OUT_SD_ the connection names of that multiport, and QL_<NAME>_SET1 or
// _SET2 the array's own generated set; every other name is an own set.
//
// Four blocks: the flowsheet globals, then the own members (configuration and
// run control; ports, units and column profiles; streams, signals and result
// records). The table is expanded once to declare the members, once to
// register them and once to bind the arrays, so the three cannot drift apart.
// C++ destroys the members in reverse declaration order: IS6 first, and each
// generated set (declared after its array) before the array it indexes.
#pragma once

#include "../column/compeffsectionstruct.h"
#include "../column/condenser/condenserzw.h"
#include "../column/heatcapsectionstruct.h"
#include "../column/heatlosssectionstruct.h"
#include "../column/holdupsectionstruct.h"
#include "../column/internalssectionstruct.h"
#include "../column/receiverzw.h"
#include "../column/refluxdrum/refluxdrumzw.h"
#include "../column/refluxdumpswitchzw.h"
#include "../column/refluxsplitzw.h"
#include "../column/sidedrawreceiverstruct.h"
#include "../column/stage/stagezw.h"
#include "../column/stageeffsectionstruct.h"
#include "../column/switchzw.h"
#include "../control/estimation/experimentstruct.h"
#include "../control/estimation/fittingcasestruct.h"
#include "../control/opsteps/contparamstruct.h"
#include "../control/opsteps/operatingstepmodel.h"
#include "../control/opsteps/operatingstepstruct.h"
#include "../control/opsteps/solveroptionsstruct.h"
#include "../control/pid/pidincr.h"
#include "../control/totalreflux/totalrefluxzw.h"
#include "../control/totalrefluxchp/totalrefluxchpzw.h"
#include "../frame/frame.h"
#include "../frame/table_helpers.h"
#include "../pot/potzw.h"
#include "../properties/props_flash2.h"
#include "../properties/props_flash2w.h"
#include "../properties/props_flash3.h"
#include "../properties/propstruct.h"
#include "../reactions/calcmc.h"
#include "../reactions/reactionsectionstruct.h"
#include "../reactions/zoxrxncfg.h"
#include "../streams/materialstreamblockzw.h"
#include "../streams/materialstreamvek.h"
#include "../streams/materialstreamyem.h"
#include "../types/parameter_types.h"
#include "../types/ports.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

// The reaction models the block offers: references by name, whose lookup
// gives the configuration named.
using QL_ReactionModelArray = QL_ARRAY_S<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>, QL_ZOXRXNCFG>;

// Three row kinds beside the frame's: a UNIT row is an embedded submodel or
// structure, built complete with no parent so that it registers its own
// properties on itself; a SUBMODELS2 row is a SUBMODELS row whose
// generated set indexes the array's second dimension (QL_<NAME>_SET2); a
// GLOBAL_SHADOWED row is a flowsheet global whose name an own member registers
// again, held as NAME_GLOBAL and registered under NAME.
#define QL_MEMBER_DECL_SUBMODELS2(NAME, CLASS) \
  CLASS NAME;                                  \
  QL_INTEGERSET QL_##NAME##_SET2;
#define QL_MEMBER_REG_SUBMODELS2(NAME, DESC) \
  r.IndexSet(QL_##NAME##_SET2, #NAME, 2);   \
  r(NAME, #NAME, DESC);
#define QL_MEMBER_DECL_UNIT(NAME, CLASS) CLASS NAME{true, nullptr};
#define QL_MEMBER_REG_UNIT(NAME, DESC) r(NAME, #NAME, DESC);
#define QL_MEMBER_DECL_GLOBAL_SHADOWED(NAME, CLASS) QL_Global<CLASS> NAME##_GLOBAL;
#define QL_MEMBER_REG_GLOBAL_SHADOWED(NAME, DESC) r(NAME##_GLOBAL, #NAME, DESC);

// clang-format off
// The flowsheet globals the block reads and, in its first assignment body, sets.
#define QL_DORNAVEL_GLOBALS(ROW) \
  ROW(GLOBAL, QL_TIMEUNIT, QL_STRINGPARAMETER, "The time unit the model uses, do not change") \
  ROW(GLOBAL, QXVERSION, QL_STRINGPARAMETER, nullptr) \
  ROW(GLOBAL, QL_RUNMODE, QL_STRINGPARAMETER, nullptr) \
  ROW(GLOBAL, ASEFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, ASSFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, ASSMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, ASTMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, ATTSET, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, BAR_TO_N_M2, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, BARM3_TO_GJ, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, C_TO_K, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, CATATTSET, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, CATSITEATTSET, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, CAUSR1COMPS, QL_STRINGSET, "Components with CAUSR1 attribute") \
  ROW(GLOBAL, CAUSR2COMPS, QL_STRINGSET, "Components with CAUSR2 attribute") \
  ROW(GLOBAL, CAUSR3COMPS, QL_STRINGSET, "Components with CAUSR3 attribute") \
  ROW(GLOBAL, CAUSR4COMPS, QL_STRINGSET, "Components with CAUSR4 attribute") \
  ROW(GLOBAL, CAUSR5COMPS, QL_STRINGSET, "Components with CAUSR5 attribute") \
  ROW(GLOBAL, CAUSRACOMPS, QL_STRINGSET, "Components with CAUSRA attribute") \
  ROW(GLOBAL, CAUSRATTS, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, CAUSRBCOMPS, QL_STRINGSET, "Components with CAUSRB attribute") \
  ROW(GLOBAL, CAUSRCCOMPS, QL_STRINGSET, "Components with CAUSRC attribute") \
  ROW(GLOBAL, CAUSRDCOMPS, QL_STRINGSET, "Components with CAUSRD attribute") \
  ROW(GLOBAL, CAUSRECOMPS, QL_STRINGSET, "Components with CAUSRE attribute") \
  ROW(GLOBAL, CDSFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, CIONFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, CIS_FLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, CISFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, CPSFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, CPW, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, CVSFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_FL, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_FU, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_PL, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_PU, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_VL, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DEL_VU, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DELTA_T, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DISTRIBUTION, QL_ONOFF, "Switch for Polymer MWD") \
  ROW(GLOBAL, DISTTYPE, QL_DISTTYPES, "Distribution plot style: MWD or CLD") \
  ROW(GLOBAL, DPMAX, QL_REALPARAMETER, "Pressure drop upper limit (bar)") \
  ROW(GLOBAL, DPMIN, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DSEFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DSSFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DSSMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, DSTMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, EPS, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, F_MAX, QL_REALPARAMETER, "Flow rate upper limit (kmol/hr)") \
  ROW(GLOBAL, F_MIN, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, FRAGFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, G, QL_REALPARAMETER, "Acceleration due to gravity (m/s2)") \
  ROW(GLOBAL, GENANALATTS, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, GENANALCOMPS, QL_STRINGSET, "Components with GENANAL attribute") \
  ROW(GLOBAL, GJ_S_TO_KW, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, GJ_TO_BARM3, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, GJ_TO_KJ, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, GLOBALFLASHBASIS, QL_FLASHMODE, "Global flash calculation method") \
  ROW(GLOBAL, GLOBALFLASHSMOOTHTOL, QL_FLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash") \
  ROW(GLOBAL, GLOBALLIQHEAD, QL_YESNO, "Liquid outlet pressure includes hydrostatic head") \
  ROW(GLOBAL, GLOBALLLSTABILITYCHECK, QL_ONOFF, "Check for liquid-liquid stability - requires tearing = Update") \
  ROW(GLOBAL, GLOBALPDEREVERSE, QL_YESNO, "Reverse PDE differencing on reverse flow?") \
  ROW(GLOBAL, GLOBALPDRIVEN, QL_LOGICALPARAMETER, "Simulation is pressure driven") \
  ROW(GLOBAL, GLOBALPOLMETHOD, QL_POLKINETICSMETHOD, "ZN/FR only: Equation or Procedure") \
  ROW(GLOBAL, GLOBALPROPDAMPING, QL_ONOFF, "Flag for damping local property coefficients") \
  ROW(GLOBAL, GLOBALPROPMODE, QL_PROPERTYMODE, "Global property mode") \
  ROW(GLOBAL, GLOBALRFLOW, QL_LOGICALPARAMETER, "Simulation supports reverse flow") \
  ROW(GLOBAL, GLOBALRFLOWCOL, QL_LOGICALPARAMETER, "Columns support vapor reverse flow") \
  ROW(GLOBAL, GLOBALSTREAMCLASS, QL_COMPONENTS, "Global Stream Class") \
  ROW(GLOBAL, GPC, QL_ONOFF, "GPC distribution calculation mode") \
  ROW(GLOBAL, HR_TO_S, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, HTHFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, J_TO_GJ, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, KG_TO_N, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, KMOLE_TO_MOLE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, KTC, QL_REALPARAMETER, "TrueComps tuning parameter for fictitious controller") \
  ROW(GLOBAL, KW_TO_GJ_HR, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, KW_TO_W, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, LARGE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, LCB_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, LEFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, LSFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, LSMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, LSTMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, M_TO_MM, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, MMH2O_TO_N_M2, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, MWW, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, N_M2_TO_BAR, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, NINTERVALSCI, QL_INTEGERPARAMETER, "Number of intervals for CI substreams") \
  ROW(GLOBAL, NINTERVALSNC, QL_INTEGERPARAMETER, "Number of intervals for NC substreams") \
  ROW(GLOBAL, NPTSMWD, QL_INTEGERPARAMETER, "Number of points sampled in calculation of MWD") \
  ROW(GLOBAL, ONE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, P0FLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, P_MAX, QL_REALPARAMETER, "Pressure upper limit (bar)") \
  ROW(GLOBAL, P_MIN, QL_REALPARAMETER, "Pressure lower limit (bar)") \
  ROW(GLOBAL, P_STD, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, PI, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, POLYMERSTREAMATTS, QL_YESNO, nullptr) \
  ROW(GLOBAL, PROPFILTER, QL_REALPARAMETER, "Time constant (hours) to be used in property filters") \
  ROW(GLOBAL, PROXANALATTS, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, PROXANALCOMPS, QL_STRINGSET, "Components with PROXANAL attribute") \
  ROW(GLOBAL, PT0FLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, R, QL_REALPARAMETER, "Ideal gas constant (kJ/kmol/k)") \
  ROW(GLOBAL, RGAS, QL_REALPARAMETER, "Ideal gas constant (m3bar/kmol/k)") \
  ROW(GLOBAL, SATFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, SCB_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, SEGATTSET, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, SFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, SITEATTSET, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, SITESEGATTSET, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, SMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, STRAVAIL, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, STREAMCLASSSET, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, SULFANALATTS, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, SULFANALCOMPS, QL_STRINGSET, "Components with SULFANAL attribute") \
  ROW(GLOBAL, T_MAX, QL_REALPARAMETER, "Temperature upper limit (C)") \
  ROW(GLOBAL, T_MIN, QL_REALPARAMETER, "Temperature lower limit (C)") \
  ROW(GLOBAL, T_STD, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL_SHADOWED, TAMB, QL_TEMPERATURE, "Ambient Temperature") \
  ROW(GLOBAL, TDBFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, TMOM_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, TOL_MCP, QL_REALPARAMETER, "TrueComps tolerance to prevent singularity when Mcp = 0") \
  ROW(GLOBAL, TRANSFLO_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, TREF_SP, QL_REALPARAMETER, "Stream reference temperature in K for simple properties") \
  ROW(GLOBAL, UCF1, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF2, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF3, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF4, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF5, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF6, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF7, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF8, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF9, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF12, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF13, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF15, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF16, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UCF18, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UEC1, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UEC3, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UEC4, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UEC5, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UEC6, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UEC7, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, ULTANALATTS, QL_STRINGSET, nullptr) \
  ROW(GLOBAL, ULTANALCOMPS, QL_STRINGSET, "Components with ULTANAL attribute") \
  ROW(GLOBAL, UPDATEVERSION, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, UPPER, QL_INTEGERPARAMETER, "Upper limit on distribution") \
  ROW(GLOBAL, V_HEEL, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, VCONST, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, VCONST2, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, VCONST5, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, WATERID, QL_STRINGPARAMETER, "Water component ID") \
  ROW(GLOBAL, XFLOW_SCALE, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, ZERO, QL_REALPARAMETER, nullptr) \
  ROW(GLOBAL, ZMOM_SCALE, QL_REALPARAMETER, nullptr)

// Configuration and run control: equipment and property options, stage and
// section sets, solver and integrator settings, receivers, controllers,
// operating steps, reporting, initial and final conditions, charge streams,
// validity flags, the operating-step change log and the scripts' run flags.
#define QL_DORNAVEL_CONFIGURATION(ROW) \
  ROW(OWN, PRODUCTMODE, QL_PRODUCTMODEPARAM, nullptr) \
  ROW(OWN, QLNOTFVERSION, QL_STRINGPARAMETER, nullptr) \
  ROW(OWN, SETWATERID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, NCOMP, QL_INTEGERPARAMETER, nullptr) \
  ROW(OWN, NSTAGE, QL_INTEGERPARAMETER, "Number of stages, including condenser and pot") \
  ROW(OWN, PROPOPTION, QL_PROPMODETYPE, "Property calculation method") \
  ROW(OWN, PHASEEQUILIBRIUM, QL_YESNO, "Phase Equilibrium") \
  ROW(OWN, CONFIGURATION, QL_CONFIGPARAM, "Equipment configuration") \
  ROW(OWN, ABSRUNMODE, QL_RUNMODEPARAM, "Run mode : Simulation, Fitting or Optimization") \
  ROW(OWN, SIMOPTION, QL_SIMOPTPARAM, "Simulation option") \
  ROW(OWN, TRUECOMPS, QL_LOGICALPARAMETER, "Report True Composition Results") \
  ROW(OWN, USEAPPARENT, QL_LOGICALPARAMETER, "Use apparent components internally, and only use true for reporting") \
  ROW(OWN, OPSTEPTASKNAME, QL_STRINGPARAMETER, "Name of task generated for the operating step") \
  ROW(OWN, ALLOWUSERTASKS, QL_LOGICALPARAMETER, "Prevent automatic deactivation of user tasks") \
  ROW(OWN, NSTAGEACT, QL_INTEGERPARAMETER, "Number of stages, including condenser and pot") \
  ROW(OWN, CONFIGSWITCHOK, QL_LOGICALPARAMETER, "Internal parameter used to communicate to the GUI if switch is OK or not") \
  ROW(OWN, NEWCONFIGURATION, QL_STRINGPARAMETER, "Internal parameter used by GUI to communicate configuration switch to script") \
  ROW(OWN, CONFIGSWITCHMSG, QL_STRINGPARAMETER, "Internal parameter used to communicate warning message to the GUI") \
  ROW(OWN, CUSTOMMODELSPRESENT, QL_LOGICALPARAMETER, "Flag to indicate that custom models/flowsheet constraints have been created") \
  ROW(OWN, GENERATECUSTOMRATE, QL_LOGICALPARAMETER, "Flag to indicate if custom reactions need to be generated") \
  ROW(OWN, UPDATERESULTSAFTERSTEP, QL_LOGICALPARAMETER, "Flag to indicate if results are to be updated after each time step") \
  ROW(OWN, VALIDPHASES, QL_VALIDPHASESPARAM, "Phases considered in phase equilibrium calculations") \
  ROW(OWN, LIQIDMETHOD, QL_LIQIDMETHODPARAM, "Liquid phase identification method") \
  ROW(OWN, KEYCOMPS, QL_STRINGSET, "Key components") \
  ROW(OWN, ALLSTAGES, QL_INTEGERSET, nullptr) \
  ROW(OWN, STAGES, QL_INTEGERSET, nullptr) \
  ROW(OWN, USEREACTIONS, QL_LOGICALPARAMETER, "Include reactions in material balance") \
  ROW(OWN, CALCPROPS, QL_LOGICALPARAMETER, "Calculate viscosity, density and surface tension") \
  ROW(OWN, COND2, QL_LOGICALPARAMETER, "Is 2nd condenser present?") \
  ROW(OWN, FIXEDPHOLDUPFLOWMETH, QL_FIXEDPHOLDUPFLOWMETHPARAM, "Method used to calculate flow when pressures and holdups are fixed.") \
  ROW(OWN, BLOCKID, QL_STRINGPARAMETER, "BlockID") \
  ROW(OWN, RUNID, QL_STRINGPARAMETER, "Fendral Run ID") \
  ROW(OWN, STARTEMPTY, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, USEINTERNALS, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, USECYCLEMANAGER, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, TRUECOMPLST, QL_COMPONENTLISTNAME, nullptr) \
  ROW(OWN, ATSTARTOFRUN, QL_REALVARIABLE, "Flag set to 1 if at start of run") \
  ROW(OWN, ATENDOFBATCH, QL_REALVARIABLE, "Flag set to 1 if at end of batch") \
  ROW(OWN, ENDCONDCHECKED, QL_REALVARIABLE, "Flag set to 1 if the end condition has been checked") \
  ROW(OWN, ISSINGLESTEP, QL_LOGICALPARAMETER, "Flag set to true if a single step is being performed") \
  ROW(OWN, COMPUTEMW, QL_YESNO, "Compute molecular weight in total reflux init script?") \
  ROW(OWN, IGNORESCRIPT, QL_LOGICALPARAMETER, "Ignore OnStartRun script") \
  ROW(OWN, FLASHINICHARGE, QL_YESNO, "Flash initial charge during total reflux initialization") \
  ROW(OWN, TEARSTAGEINLETCOMP, QL_YESNO, "Tear stage inlet compositions during total reflux initialization") \
  ROW(OWN, INITIALCHARGEBASIS, QL_RESULTSBASISPARAM, "Initial charge basis") \
  ROW(OWN, USELEGACYINITMETHOD, QL_YESNO, "Perform additional initialization prior to homotopy (slower but more robust).") \
  ROW(OWN, POTHOLDUPCHECK, QL_LOGICALPARAMETER, "Issue warning if pot mass holdup falls below a threshold.") \
  ROW(OWN, POTHOLDUPCHECKPCT, QL_REALPARAMETER, "Percent of initial mass holdup below which a warning is issued.") \
  ROW(OWN, CUSTOMPLOTSET, QL_STRINGSET, "Not used") \
  ROW(OWN, CUSTOMPLOTNAMES, QL_STRINGPARAMETER, "Semi-colon delimited string containing plot names") \
  ROW(OWN, CUSTOMPLOTDESC, QL_STRINGPARAMETER, "Semi-colon delimited string containing plot descriptions") \
  ROW(OWN, ENDCONDITION, QL_MULTBATCHENDCONDITIONPARAM, "End condition for simulation") \
  ROW(OWN, NUMBEROFBATCHES, QL_REALVARIABLE, "Number of batches") \
  ROW(OWN, RELTOL, QL_REALPARAMETER, "Relative tolerance for end condition") \
  ROW(OWN, ABSTOL, QL_REALPARAMETER, "Absolute tolerance for end condition") \
  ROW(OWN, MAXNUMBEROFBATCHES, QL_REALVARIABLE, "Maximum number of batches") \
  ROW(OWN, BATCHNUMBER, QL_REALVARIABLE, "Current batch number") \
  ROW(OWN, SDRECCOMPBASIS, QL_COMPBASISPARAM, "Side draw receiver charge composition basis") \
  ROW(OWN, DISTRECCOMPBASIS, QL_COMPBASISPARAM, "Distillate receiver charge composition basis") \
  ROW(OWN, TIMEATENDOFBATCH, QL_TIME_, "Time at the end of the last batch") \
  ROW(OWN, HIGHERROVERTOL, QL_REALVARIABLE, "Highest error/tolerance") \
  ROW(OWN, HIGHERROVERTOLLOC, QL_STRINGPARAMETER, "Location where the Highest error/tolerance occurs") \
  ROW(OWN, HIGHERROVERTOLCOMP, QL_STRINGPARAMETER, "Component for which the Highest error/tolerance occurs") \
  ROW(OWN, HOLDUPSEC, QL_INTEGERSET, nullptr) \
  ROW(OWN, INTERNALSSEC, QL_INTEGERSET, nullptr) \
  ROW(OWN, STAGEEFFSEC, QL_INTEGERSET, nullptr) \
  ROW(OWN, COMPEFFSEC, QL_INTEGERSET, nullptr) \
  ROW(OWN, HEATLOSSSEC, QL_INTEGERSET, nullptr) \
  ROW(OWN, HEATCAPSEC, QL_INTEGERSET, nullptr) \
  ROW(OWN, REACTIONSEC, QL_INTEGERSET, nullptr) \
  ROW(OWN, INTERNALS, QL_INTERNALSPARAM, "Obsolete - Whether column is tray or packed") \
  ROW(OWN, EFFTYPE, QL_EFFTYPEPARAM, "Efficiency type") \
  ROW(OWN, EFFMETHOD, QL_EFFMETHODPARAM, "Efficiency calculation method") \
  ROW(OWN, HEATLOSS, QL_LOGICALPARAMETER, "Model heat loss to the environment") \
  ROW(OWN, HEATCAP, QL_LOGICALPARAMETER, "Model the heat capacity of the stages") \
  ROW(OWN, PRESSUREHOLDUPS, QL_PRESHOLDPARAM, "Whether the pressure profile and holdups are fixed or calculated") \
  ROW(OWN, STAGE2SPEC, QL_LOGICALPARAMETER, "Whether stage 2 pressure is specified") \
  ROW(OWN, STAGE2PRESSURE, QL_PRESSURE, "Stage 2 pressure") \
  ROW(OWN, POTPRESSURE, QL_PRESSURE, "Pot pressure") \
  ROW(OWN, PDROPSPEC, QL_PDROPSPECPARAM, "Pressure drop specification") \
  ROW(OWN, DPSTAGE, QL_PRESS_DIFF, "Stage pressure drop") \
  ROW(OWN, DPCOL, QL_PRESS_DIFF, "Column pressure drop") \
  ROW(OWN, HOLDUPBASIS, QL_HOLDUPBASISPARAM, "Basis for stage and reflux drum holdups") \
  ROW(OWN, PPROFILE, QL_PRESHOLDPARAM, "Whether the column pressure profile is fixed or calculated") \
  ROW(OWN, HOLDUPS, QL_PRESHOLDPARAM, "Whether the holdups in the column are fixed or calculated") \
  ROW(OWN, NLA_MAXVARSTEP, QL_INTEGERPARAMETER, "Maximum variable step, parameter used to bound the step length of variables") \
  ROW(OWN, NLA_ITERATIONS, QL_INTEGERPARAMETER, "Maximum number of iterations for the non-linear solver") \
  ROW(OWN, NLA_MAXDIVSTEPS, QL_INTEGERPARAMETER, "Maximum number of divergent steps for the non-linear solver") \
  ROW(OWN, NLA_MAXSTEPRED, QL_INTEGERPARAMETER, "Maximum number of step reductions") \
  ROW(OWN, PRINTLEVEL, QL_INTEGERPARAMETER, "Solver diagnostics level: 0 (none) to 5 (max)") \
  ROW(OWN, NLA_HIRES, QL_INTEGERPARAMETER, "Number of highest residuals above tolerance to be displayed") \
  ROW(OWN, NLA_HIVARSTEPS, QL_INTEGERPARAMETER, "Number of highest variable steps between successive iterations to be displayed") \
  ROW(OWN, CVGSTATEANDALGEB, QL_INTEGERPARAMETER, "Test for convergence for both state and algebraic variables: 0 (no), 1 (yes)") \
  ROW(OWN, RELTOLINTEG, QL_REALPARAMETER, "Integrator relative tolerance parameter for variable step acceptance") \
  ROW(OWN, ABSTOLINTEG, QL_REALPARAMETER, "Integrator absolute tolerance parameter for variable step acceptance") \
  ROW(OWN, RELTOLTEAR, QL_REALPARAMETER, "Integrator relative tolerance parameter for step acceptance of torn variables") \
  ROW(OWN, ABSTOLTEAR, QL_REALPARAMETER, "Integrator absolute tolerance parameter for step acceptance of torn variables") \
  ROW(OWN, HIERRORS, QL_INTEGERPARAMETER, "Number of highest integration errors to be displayed") \
  ROW(OWN, INTERPOLATE, QL_LOGICALPARAMETER, "Interpolate to communication time?") \
  ROW(OWN, ENFORCEMINSTEP, QL_LOGICALPARAMETER, "Enforce minimum step size?") \
  ROW(OWN, INITVARSIZE, QL_REALPARAMETER, "Initial integration step size(hr)") \
  ROW(OWN, MINVARSIZE, QL_REALPARAMETER, "Minimum integration step size(hr)") \
  ROW(OWN, MAXVARSIZE, QL_REALPARAMETER, "Maximum integration step size(hr)") \
  ROW(OWN, INTEGRATIONMETHOD, QL_INTMETHPARAM, "Integration method") \
  ROW(OWN, COMMUNICATIONINTERVAL, QL_TIME_, "Integrator communication interval in hours") \
  ROW(OWN, COMMINTDUMMY, QL_TIME_, nullptr) \
  ROW(OWN, LOCATEMODELDISCONTINUITY, QL_LOGICALPARAMETER, "Locate model discontinuities") \
  ROW(OWN, REINITAFTERDISCONTINUITY, QL_LOGICALPARAMETER, "Reinitialize after a model discontinuity is located?") \
  ROW(OWN, INTEGRATIONSTARTED, QL_INTEGERPARAMETER, nullptr) \
  ROW(OWN, OUTLETFLASHTOL, QL_REALPARAMETER, "Tolerance for outlet stream flashes") \
  ROW(OWN, OUTLETFLASHMAXIT, QL_INTEGERPARAMETER, "Maximum number of iterations for outlet stream flashes") \
  ROW(OWN, REFLUXDRUM, QL_YESNO, "Is there a reflux drum ?") \
  ROW(OWN, TAMB, QL_TEMPERATURE, "Ambient temperature") \
  ROW(OWN, NDISTRECV, QL_INTEGERPARAMETER, "Number of distillate receivers") \
  ROW(OWN, DISTRECVS, QL_INTEGERSET, nullptr) \
  ROW(OWN, SDREC, QL_STRINGSET, nullptr) \
  ROW(OWN, USEEXTERNALSTREAMS, QL_LOGICALPARAMETER, "Use external charge streams?") \
  ROW(OWN, HAVEREFLUXDUMPRECV, QL_YESNO, "Reflux drum dump receiver present") \
  ROW(OWN, DUMPTORECEIVER, QL_REALVARIABLE, "Dump reflux drum contents to receiver, default - no dumping") \
  ROW(OWN, HASPRODUCTSTREAMS, QL_YESNO, "Has external product streams?") \
  ROW(OWN, LIQUIDINITRECV, QL_REALVARIABLE, "Initial receiver taking liquid distillate") \
  ROW(OWN, LIQUID1INITRECV, QL_REALVARIABLE, "Initial receiver taking liquid 1 distillate") \
  ROW(OWN, LIQUID2INITRECV, QL_REALVARIABLE, "Initial receiver taking liquid 2 distillate") \
  ROW(OWN, VAPORINITRECV, QL_REALVARIABLE, "Initial receiver taking vapor distillate") \
  ROW(OWN, C2LIQUIDINITRECV, QL_REALVARIABLE, "Initial receiver taking condenser 2 liquid distillate") \
  ROW(OWN, C2LIQUID1INITRECV, QL_REALVARIABLE, "Initial receiver taking condenser 2 liquid 1 distillate") \
  ROW(OWN, C2LIQUID2INITRECV, QL_REALVARIABLE, "Initial receiver taking condenser 2 liquid 2 distillate") \
  ROW(OWN, C2VAPORINITRECV, QL_REALVARIABLE, "Initial receiver taking condenser 2 vapor distillate") \
  ROW(OWN, DRUMDUMPINITLRECV, QL_REALVARIABLE, "Initial receiver taking reflux drum dump") \
  ROW(OWN, DRUMDUMPINITL1RECV, QL_REALVARIABLE, "Initial receiver taking reflux drum liquid 1 dump") \
  ROW(OWN, DRUMDUMPINITL2RECV, QL_REALVARIABLE, "Initial receiver taking reflux drum liquid 2 dump") \
  ROW(OWN, LIQUIDRECV, QL_REALVARIABLE, "Current receiver taking liquid distillate. Can be modified in operating step.") \
  ROW(OWN, LIQUID1RECV, QL_REALVARIABLE, "Current receiver taking liquid 1 distillate. Can be modified in operating step.") \
  ROW(OWN, LIQUID2RECV, QL_REALVARIABLE, "Current receiver taking liquid 2 distillate. Can be modified in operating step.") \
  ROW(OWN, VAPORRECV, QL_REALVARIABLE, "Current receiver taking vapor distillate. Can be modified in operating step.") \
  ROW(OWN, C2LIQUIDRECV, QL_REALVARIABLE, "Current receiver taking condenser 2 liquid distillate. Can be modified in operating step.") \
  ROW(OWN, C2LIQUID1RECV, QL_REALVARIABLE, "Current receiver taking condenser 2 liquid 1 distillate. Can be modified in operating step.") \
  ROW(OWN, C2LIQUID2RECV, QL_REALVARIABLE, "Current receiver taking condenser 2 liquid 2 distillate. Can be modified in operating step.") \
  ROW(OWN, C2VAPORRECV, QL_REALVARIABLE, "Current receiver taking condenser 2 vapor distillate. Can be modified in operating step.") \
  ROW(OWN, DRUMDUMPLRECV, QL_REALVARIABLE, "Current receiver taking reflux drum dump. Can be modified in operating step.") \
  ROW(OWN, DRUMDUMPL1RECV, QL_REALVARIABLE, "Current receiver taking reflux drum liquid 1 dump. Can be modified in operating step.") \
  ROW(OWN, DRUMDUMPL2RECV, QL_REALVARIABLE, "Current receiver taking reflux drum liquid 2 dump. Can be modified in operating step.") \
  ROW(OWN, LIQUIDRECV_CALC, QL_REALVARIABLE, "Current receiver taking liquid distillate") \
  ROW(OWN, LIQUID1RECV_CALC, QL_REALVARIABLE, "Current receiver taking liquid 1 distillate") \
  ROW(OWN, LIQUID2RECV_CALC, QL_REALVARIABLE, "Current receiver taking liquid 2 distillate") \
  ROW(OWN, VAPORRECV_CALC, QL_REALVARIABLE, "Current receiver taking vapor distillate") \
  ROW(OWN, C2LIQUIDRECV_CALC, QL_REALVARIABLE, "Current receiver taking condenser 2 liquid distillate") \
  ROW(OWN, C2LIQUID1RECV_CALC, QL_REALVARIABLE, "Current receiver taking condenser 2 liquid 1 distillate") \
  ROW(OWN, C2LIQUID2RECV_CALC, QL_REALVARIABLE, "Current receiver taking condenser 2 liquid 2 distillate") \
  ROW(OWN, C2VAPORRECV_CALC, QL_REALVARIABLE, "Current receiver taking condenser 2 vapor distillate") \
  ROW(OWN, DRUMDUMPLRECV_CALC, QL_REALVARIABLE, "Current receiver taking reflux drum dump") \
  ROW(OWN, DRUMDUMPL1RECV_CALC, QL_REALVARIABLE, "Current receiver taking reflux drum liquid 1 dump") \
  ROW(OWN, DRUMDUMPL2RECV_CALC, QL_REALVARIABLE, "Current receiver taking reflux drum liquid 2 dump") \
  ROW(OWN, DEFAULTCONTROLLERS, QL_STRINGSET, nullptr) \
  ROW(OWN, USERCONTROLLERS, QL_STRINGSET, nullptr) \
  ROW(OWN, CONTROLLERS, QL_STRINGSET, nullptr) \
  ROW(OWN, OPSTEPS, QL_STRINGSET, nullptr) \
  ROW(OWN, SELECTEDOPSTEP, QL_OPSTEPRESULTSPARAM, nullptr) \
  ROW(OWN, LATESTOPSTEP, QL_STRINGPARAMETER, "Most recent operating step") \
  ROW(OWN, RESULTSBASIS, QL_RESULTSBASISPARAM, "Basis for displaying composition, flow and holdup results (Mole or Mass)") \
  ROW(OWN, RESULTSVIEW, QL_RESULTSVIEWPARAM, "Results view option (current or operating step)") \
  ROW(OWN, REPORTENABLED, QL_LOGICALPARAMETER, "Reporting is enabled") \
  ROW(OWN, REPORTINPUTS, QL_LOGICALPARAMETER, "Reporting of inputs is required") \
  ROW(OWN, REPORTRESULTS, QL_LOGICALPARAMETER, "Reporting of results is required") \
  ROW(OWN, REPORTFORMAT, QL_REPORTFORMATPARAM, "Report file format") \
  ROW(OWN, DEFAULTREPORTFILE, QL_STRINGPARAMETER, "Default name of the report file") \
  ROW(OWN, REPORTFILE, QL_STRINGPARAMETER, "Name of the report file") \
  ROW(OWN, REPORTFILEPATH, QL_STRINGPARAMETER, "Path to the report file") \
  ROW(OWN, REPORTSTARTOFRUN, QL_LOGICALPARAMETER, "Report at start of run") \
  ROW(OWN, REPORTENDOFRUN, QL_LOGICALPARAMETER, "Report at end of run") \
  ROW(OWN, REPORTBATCHEND, QL_LOGICALPARAMETER, "Report at end of batch") \
  ROW(OWN, REPORTSTEPEND, QL_LOGICALPARAMETER, "Report at end of operating step") \
  ROW(OWN, INITIALCOND, QL_INITIALCONDPARAM, "Initial condition for starting the simulation") \
  ROW(OWN, DRUMVOLFRACINITIAL, QL_FRACTIONPARAM, "Initial liquid volume fraction in the reflux drum") \
  ROW(OWN, TINITIAL, QL_TEMPERATUREPARAM, "Initial temperature for empty condition") \
  ROW(OWN, TINITIAL1, QL_TEMPERATURE, "Initial temperature for empty condition") \
  ROW(OWN, TDUMMY, QL_TEMPERATURE, nullptr) \
  ROW(OWN, PINITIAL, QL_PRESSUREPARAM, "Initial pressure for empty condition") \
  ROW(OWN, PINITIAL1, QL_PRESSURE, "Initial pressure for empty condition") \
  ROW(OWN, PDUMMY, QL_PRESSURE, nullptr) \
  ROW(OWN, USEPADGAS, QL_LOGICALPARAMETER, "Use pad gas to achieve specified pressure") \
  ROW(OWN, INERT, QL_INERTPARAM, "Component to use as inert when initializing from empty") \
  ROW(OWN, DRUMFINALCOND, QL_FINALCONDPARAM, "Drum final condition") \
  ROW(OWN, POTFINALCOND, QL_FINALCONDPARAM, "Pot final condition") \
  ROW(OWN, INTERNALSFINALCOND, QL_FINALCONDPARAM, "Internals final condition") \
  ROW(OWN, DRUMFINALCONDREC, QL_INTEGERPARAMETER, "Distillate receiver to which final drum contents are added") \
  ROW(OWN, POTFINALCONDREC, QL_INTEGERPARAMETER, "Distillate receiver to which final pot contents are added") \
  ROW(OWN, INTERNALSFINALCONDREC, QL_INTEGERPARAMETER, "Distillate receiver to which final internals contents are added") \
  ROW(OWN, ALLCHARGESTREAMS, QL_STRINGSET, nullptr) \
  ROW(OWN, CHARGESTREAMS, QL_STRINGSET, nullptr) \
  ROW(OWN, EXTERNALCHARGESTREAMS, QL_STRINGSET, nullptr) \
  ROW(OWN, INTERNALCHARGESTREAMS, QL_STRINGSET, nullptr) \
  ROW(OWN, PRIMARYCHARGESTREAM, QL_STRINGPARAMETER, nullptr) \
  ROW(OWN, SECONDARYCHARGESTREAMS, QL_STRINGSET, nullptr) \
  ROW(ARRAY, ISEXTERNALSTREAM, QL_ARRAY_S<QL_YESNO>, "Is an external feed stream?", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, CHARGESTAGE, QL_ARRAY_S<QL_INTEGERPARAMETER>, "Stage to which the charge is fed", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, CHARGECONV, QL_ARRAY_S<QL_CHARGECONVPARAM>, "Feed convention", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, CHARGEVALIDPHASES, QL_ARRAY_S<QL_CHARGEVALIDPHASESPARAM>, "Phases considered in phase equilibrium calculations", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, CHARGETYPE, QL_ARRAY_S<QL_CHARGETYPEPARAM>, "Charge type", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, CHARGEISDOSE, QL_ARRAY_S<QL_LOGICALPARAMETER>, "Flag to indicate if the charge is a dose or a continuous feed", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, SDRECRECYCLE, QL_ARRAY_S<QL_STRINGPARAMETER>, "Name of side draw receiver to recycle", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, DISTRECRECYCLE, QL_ARRAY_S<QL_INTEGERPARAMETER>, "Number of distillate receiver to recycle", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, MCUMCHARGE, QL_ARRAY_S<QL_HOLDUP_MOL>, "Cumulative moles of charge used", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, MMCUMCHARGE, QL_ARRAY_S<QL_HOLDUP_MASS>, "Cumulative mass of charge used", (ALLCHARGESTREAMS)) \
  ROW(ARRAY, VCUMCHARGE, QL_ARRAY_S<QL_VOLUME>, "Cumulative volume of charge used", (ALLCHARGESTREAMS)) \
  ROW(OWN, INITIALCHARGETYPE, QL_INITIALCHARGETYPEPARAM, "Initial charge type") \
  ROW(OWN, INITIALCHARGESPEC, QL_INITIALCHARGESPECPARAM, "Initial charge specification") \
  ROW(OWN, SETUPVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, POTGEOMETRYVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, OVERHEADVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, JACKETHEATINGVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, JACKETCOOLINGVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, COILSHEATINGVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, COILSCOOLINGVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, EXTHXHEATINGVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, EXTHXCOOLINGVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, PRESSUREHOLDUPSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, EFFICIENCIESVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, HEATEFFECTSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, HEATTRANSFERVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, REACTIONSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, RECEIVERSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, INITIALCONDITIONSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, FINALCONDITIONSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, EXTERNALCHARGESTREAMSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(ARRAY, CHARGESTREAMSVALID, QL_ARRAY_S<QL_LOGICALPARAMETER>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(ARRAY, CONTROLLERSVALID, QL_ARRAY_S<QL_LOGICALPARAMETER>, nullptr, (USERCONTROLLERS)) \
  ROW(ARRAY, OPSTEPSVALID, QL_ARRAY_S<QL_LOGICALPARAMETER>, nullptr, (OPSTEPS)) \
  ROW(ARRAY, INTERNALSSECVALID, QL_ARRAY_I<QL_LOGICALPARAMETER>, nullptr, (INTERNALSSEC)) \
  ROW(OWN, MAXNOPSTEPCHANGEDVARS, QL_INTEGERPARAMETER, nullptr) \
  ROW(OWN, NOPSTEPCHANGEDVARS, QL_INTEGERPARAMETER, nullptr) \
  ROW(INDEXED, OPSTEPCHANGEDVARNAMES, QL_ARRAY_I<QL_STRINGPARAMETER>, nullptr, (QL_OPSTEPCHANGEDVARNAMES_SET1)) \
  ROW(INDEXED, OPSTEPCHANGEDVARVALS, QL_ARRAY_I<QL_REALPARAMETER>, nullptr, (QL_OPSTEPCHANGEDVARVALS_SET1)) \
  ROW(INDEXED, OPSTEPCHANGEDVARUNITS, QL_ARRAY_I<QL_STRINGPARAMETER>, nullptr, (QL_OPSTEPCHANGEDVARUNITS_SET1)) \
  ROW(OWN, CURRENTUSEREVENT, QL_STRINGPARAMETER, nullptr) \
  ROW(OWN, PROPSCONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, INICHARGEOK, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, FLASHCONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, HOMCONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, HOMREACCONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, REFLUXSPECOK, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, INITCONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, INITCONVERGED2, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, DYNCONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, UPDATEINICHARGEOK, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, INITIALIZATIONCONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, UPDATEOPSTEPS, QL_LOGICALPARAMETER, "Regenerate operating step task?") \
  ROW(OWN, STARTOPSTEPSATZERO, QL_LOGICALPARAMETER, "Fire operating steps at t=0") \
  ROW(OWN, REINIT, QL_LOGICALPARAMETER, "Reinitialize the simulation at time 0?") \
  ROW(OWN, NEWSIM, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, STOREOPSTEPRESULTS, QL_LOGICALPARAMETER, "Store results at the end of each operating step. Must be changed in the beginning of a run.") \
  ROW(OWN, COPYSNAPSHOT, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DUMMY, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DEBUG, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, RESTOREMODIFIEDVARS, QL_LOGICALPARAMETER, "Restore variables modified in an operating step at the end of a run") \
  ROW(OWN, RESETRUNMODE, QL_LOGICALPARAMETER, "Reset run mode to Init at the end of a run") \
  ROW(OWN, INTOTALREFLUX, QL_LOGICALPARAMETER, "True when the Total Reflux script is being executed") \
  ROW(OWN, TEARVISCOSITY, QL_LOGICALPARAMETER, "Use tearing when calculating stage liquid viscosities?") \
  ROW(OWN, INITRELTOL, QL_REALPARAMETER, "Relative tolerance for initialization") \
  ROW(OWN, INITABSTOL, QL_REALPARAMETER, "Absolute tolerance for initialization") \
  ROW(OWN, TEARHOLDUPS, QL_YESNO, "Tear stage holdups during total reflux initialization for calculated holdups/pressure drops") \
  ROW(OWN, INITFLASHMODELS, QL_YESNO, "Initialize LFactor/VFactor for flash sub-models during total reflux initialization") \
  ROW(OWN, PROPERTYMODE, QL_PROPERTYMODEPARAM, "Property mode for Dornavel") \
  ROW(OWN, STREAMPROPMODE, QL_PROPERTYMODEPARAM, "Property mode for outlet stream flashes") \
  ROW(OWN, LLSTABILITYCHECK, QL_ONOFF, "Liquid-Liquid stability check flag") \
  ROW(OWN, PACKINGHOLDUPFORM, QL_PACKINGHOLDUPFORMPARAM, "Equation form for packing holdup calculations") \
  ROW(OWN, INITMODE, QL_INITMODEPARAM, "Initialization mode for Dornavel") \
  ROW(OWN, ZWPVERSION, QL_STRINGPARAMETER, "Dornavel version used to create the simulation") \
  ROW(OWN, QNETCOND, QL_ENTHFLOW, "Net duty for condenser and reflux drum") \
  ROW(ARRAY, MWC, QL_ARRAY_S<QL_MOLWEIGHT>, "Component molar weight", (C)) \
  ROW(OWN, COLDP, QL_PRESS_DIFF, "Column pressure drop") \
  ROW(OWN, P_GAIN, QL_POSITIVE, "Gain for pseudo pressure controller") \
  ROW(OWN, L_GAIN, QL_POSITIVE, "Gain for pseudo level controller") \
  ROW(OWN, HOMFRACREAC, QL_FRACTION, "Fraction varied by Homotopy when initializing reactions") \
  ROW(OWN, INITIALCHARGETIME, QL_TIME_, "Initial charge time") \
  ROW(OWN, INTERMEDIATECHARGETIME, QL_TIME_, "Intermediate charge time") \
  ROW(OWN, CHARGETIME, QL_TIME_, "Charge time") \
  ROW(OWN, FEEDTIME, QL_TIME_, "Feed Time") \
  ROW(OWN, MCHARGE, QL_HOLDUP_MOL, "Initial charge") \
  ROW(OWN, MMCHARGE, QL_HOLDUP_MASS, "Initial charge") \
  ROW(OWN, MWCHARGE, QL_MOLWEIGHT, "Charge molecular weight") \
  ROW(OWN, COMPS, QL_STRINGSET, "Set of components") \
  ROW(OWN, MSCALE, QL_REALPARAMETER, "Scaling parameter used for total reflux calculations") \
  ROW(OWN, XDUMMY, QL_REALVARIABLE, nullptr) \
  ROW(OWN, XD, QL_LENGTH, nullptr) \
  ROW(OWN, XHW, QL_LENGTH, nullptr) \
  ROW(OWN, XHT, QL_LENGTH, nullptr) \
  ROW(OWN, XPCTACTIVE, QL_REALPARAMETER, nullptr) \
  ROW(ARRAY, COND2PVDUMMY, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, (USERCONTROLLERS))

// Ports, the embedded units, the arrays of submodels and structures, and the
// column profiles over every stage including the pot.
#define QL_DORNAVEL_UNITS(ROW) \
  ROW(IN, IN_CHARGE, QL_QL_MIMATERIALPORT, "Pot Charge (Required)") \
  ROW(IN, IN_F, QL_QL_MIMATERIALPORT, "Additional Feed (Optional; any number)") \
  ROW(OUT, OUT_B, QL_MATERIALPORT, "Final column contents (Required)") \
  ROW(OUT, OUT_SD, QL_QL_MOMATERIALPORT, "Side Product (Optional; any number)") \
  ROW(OUT, OUT_D, QL_QL_MOMATERIALPORT, "Distillate streams") \
  ROW(ARRAY, ADDCHARGEFLOWBASIS, QL_ARRAY_S<QL_RESULTSBASISPARAM>, "Additional charge stream flow basis", (IN_F_)) \
  ROW(OWN, PRIMARYCHARGEFLOWBASIS, QL_RESULTSBASISPARAM, "Primary charge stream flow basis") \
  ROW(OWN, FLASHOUTLETSTREAMS, QL_LOGICALPARAMETER, "Flash product streams?") \
  ROW(ARRAY, DRUMFINALDUMPSTR, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, (OUT_D_)) \
  ROW(OWN, DRUMFINALDUMP, QL_REALPARAMETER, nullptr) \
  ROW(ARRAY, POTFINALDUMPSTR, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, (OUT_D_)) \
  ROW(OWN, POTFINALDUMP, QL_REALPARAMETER, nullptr) \
  ROW(ARRAY, INTERNALSFINALDUMPSTR, QL_ARRAY_S<QL_REALPARAMETER>, nullptr, (OUT_D_)) \
  ROW(OWN, INTERNALSFINALDUMP, QL_REALPARAMETER, nullptr) \
  ROW(OWN, DRUMKLLSPEC, QL_KLLSPECPARAM, "K-value calculation method for lle flash in the reflux drum") \
  ROW(OWN, SOLMODE, QL_NOTYPE, nullptr) \
  ROW(OWN, AUTOFORMLOAD, QL_LOGICALPARAMETER, "Open GUI automatically on load?") \
  ROW(OWN, CONFIGURATIONVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, SPECIESVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, FITTINGCASESSET, QL_STRINGSET, nullptr) \
  ROW(ARRAY, FITTINGCASESVALID, QL_ARRAY_S<QL_LOGICALPARAMETER>, nullptr, (FITTINGCASESSET)) \
  ROW(OWN, EXPERIMENTSSET, QL_STRINGSET, nullptr) \
  ROW(ARRAY, EXPERIMENTSVALID, QL_ARRAY_S<QL_LOGICALPARAMETER>, nullptr, (EXPERIMENTSSET)) \
  ROW(OWN, CURRENTEXPERIMENT, QL_STRINGVALIDPARAM, nullptr) \
  ROW(OWN, REACTIONMODELSSET, QL_STRINGSET, nullptr) \
  ROW(ARRAY, REACTIONMODELSVALID, QL_ARRAY_S<QL_LOGICALPARAMETER>, nullptr, (REACTIONMODELSSET)) \
  ROW(OWN, CURRENTFITTINGCASE, QL_STRINGPARAMETER, nullptr) \
  ROW(OWN, INTERRUPT, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, CONVERGED, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, ISNEW, QL_LOGICALPARAMETER, "Flag set to false when a file is saved") \
  ROW(OWN, FITTINGINPROGRESS, QL_LOGICALPARAMETER, "Flag to indicate that a fitting run is in progress") \
  ROW(UNIT, PROP, QL_PROPSTRUCT, nullptr) \
  ROW(UNIT, SOLVEROPTIONS, QL_SOLVEROPTIONSSTRUCT, nullptr) \
  ROW(ARRAY, FITTINGCASES, QL_ARRAY_S<QL_FITTINGCASESTRUCT>, nullptr, (FITTINGCASESSET)) \
  ROW(ARRAY, EXPERIMENTS, QL_ARRAY_S<QL_EXPERIMENTSTRUCT>, nullptr, (EXPERIMENTSSET)) \
  ROW(ARRAY, REACTIONMODELS, QL_ReactionModelArray, nullptr, (REACTIONMODELSSET)) \
  ROW(OWN, USEDYNAMICHOMOTOPY, QL_LOGICALPARAMETER, "Use dynamic homotopy to converge columns with reactions at total reflux") \
  ROW(OWN, DYNHOMTOL, QL_REALPARAMETER, "Tolerance used to determine if the derivatives are small enough to consider column at steady state") \
  ROW(OWN, DYNHOMERROR, QL_REALPARAMETER, "Sum of scaled absolute derivatives") \
  ROW(OWN, MAXDYNHOMITERATIONS, QL_INTEGERPARAMETER, "Maximum number of iterations to achieve steady state") \
  ROW(OWN, DYNHOMINITSTEP, QL_REALPARAMETER, "Initial step for HomFracReac when doing a dynamic homotopy") \
  ROW(ARRAY, COMPPRIMARYPHASE, QL_ARRAY_S<QL_PRIMARYPHASETYPE>, "Component primary phase to use in simple properties", (C)) \
  ROW(ARRAY, RHOMC, QL_ARRAY_S<QL_DENSMASSPARAM>, "component mass density", (C)) \
  ROW(ARRAY, CPMC, QL_ARRAY_S<QL_CPMASSPARAM>, "component mass capacity", (C)) \
  ROW(ARRAY, HUSER, QL_ARRAY_S<QL_K_VALUE>, "Component Henry's constant", (C)) \
  ROW(ARRAY, HUNITS, QL_ARRAY_S<QL_HUNITSPARAM>, "Units used for Henry's law constant", (C)) \
  ROW(ARRAY, HCONST, QL_ARRAY_S<QL_PRESSURE>, "Component Henry's constant in bar", (C)) \
  ROW(OWN, REACTIONMODEL, QL_REACTIONMODELPARAM, "Reaction model used in simulation mode") \
  ROW(OWN, REACTIONMODE, QL_REACTIONMODEPARAM, "Parameter used to indicate if reactions are occurring only in the pot") \
  ROW(INDEXED, CUSTOMRXNMODELNAME, QL_ARRAY_I<QL_STRINGPARAMETER>, nullptr, (QL_CUSTOMRXNMODELNAME_SET1)) \
  ROW(INDEXED, CUSTOMRXNSTATUS, QL_ARRAY_I<QL_STRINGPARAMETER>, nullptr, (QL_CUSTOMRXNSTATUS_SET1)) \
  ROW(UNIT, POT, QL_POTZW, nullptr) \
  ROW(OWN, EXPERIMENTSSETTEMP, QL_STRINGSET, nullptr) \
  ROW(ARRAY, CALCMC, QL_ARRAY_S<QL_CALCMC>, nullptr, (EXPERIMENTSSETTEMP)) \
  ROW(OWN, ISEXPORTEDMODEL, QL_LOGICALPARAMETER, "Parameter set to true when running under Fendral") \
  ROW(OWN, CURRENTTIME, QL_TIME_, "Time from start of batch") \
  ROW(OWN, CURRENTTOTALTIME, QL_TIME_, "Time from start of 1st batch") \
  ROW(UNIT, CONDENSER, QL_CONDENSERZW, nullptr) \
  ROW(ARRAY, STAGE, QL_ARRAY_I<QL_STAGEZW>, nullptr, (STAGES)) \
  ROW(SUBMODELS, DRUM, QL_ARRAY_I<QL_REFLUXDRUMZW>, nullptr, (QL_DRUM_SET1)) \
  ROW(UNIT, SPLIT, QL_REFLUXSPLITZW, nullptr) \
  ROW(ARRAY, CHARGE, QL_ARRAY_S<QL_MATERIALSTREAMBLOCKZW>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(ARRAY, MSTREAM_CHARGE, QL_ARRAY_S<QL_HOLDUP_MOL>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(SUBMODELS, DISTRECV, QL_ARRAY_I<QL_RECEIVERZW>, nullptr, (QL_DISTRECV_SET1)) \
  ROW(ARRAY, SDRECEIVERS, QL_ARRAY_S<QL_RECEIVERZW>, nullptr, (SDREC)) \
  ROW(ARRAY, CONT, QL_ARRAY_S<QL_PIDINCR>, nullptr, (CONTROLLERS)) \
  ROW(ARRAY, SP_CALC, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, (CONTROLLERS)) \
  ROW(SUBMODELS, DRUMSWITCH, QL_ARRAY_I<QL_REFLUXDUMPSWITCHZW>, nullptr, (QL_DRUMSWITCH_SET1)) \
  ROW(SUBMODELS, DRUM1SWITCH, QL_ARRAY_I<QL_REFLUXDUMPSWITCHZW>, nullptr, (QL_DRUM1SWITCH_SET1)) \
  ROW(SUBMODELS, DRUM2SWITCH, QL_ARRAY_I<QL_REFLUXDUMPSWITCHZW>, nullptr, (QL_DRUM2SWITCH_SET1)) \
  ROW(INDEXED, TDISTDUMMY, QL_ARRAY_I<QL_TEMPERATURE>, nullptr, (QL_TDISTDUMMY_SET1)) \
  ROW(OWN, TDISTDUMMYSUM, QL_TEMPERATURE, nullptr) \
  ROW(SUBMODELS, CONDENSER2, QL_ARRAY_I<QL_CONDENSERZW>, nullptr, (QL_CONDENSER2_SET1)) \
  ROW(OWN, ALLSTAGESP, QL_INTEGERSET, nullptr) \
  ROW(OWN, QCUM, QL_HOLDUP_HEAT, "Cumulative Pot Duty") \
  ROW(ARRAY, T, QL_ARRAY_I<QL_TEMPERATURE>, "Temperature", (ALLSTAGESP)) \
  ROW(ARRAY, P, QL_ARRAY_I<QL_PRESSURE>, "Pressure", (ALLSTAGESP)) \
  ROW(ARRAY, FLOUT, QL_ARRAY_I<QL_FLOW_MOL>, "Outlet liquid molar flow", (ALLSTAGESP)) \
  ROW(ARRAY, FL1OUT, QL_ARRAY_I<QL_FLOW_MOL>, "Outlet liquid 1 molar flow", (ALLSTAGESP)) \
  ROW(ARRAY, FL2OUT, QL_ARRAY_I<QL_FLOW_MOL>, "Outlet liquid 2 molar flow", (ALLSTAGESP)) \
  ROW(ARRAY, FMLOUT, QL_ARRAY_I<QL_FLOW_MASS>, "Outlet liquid mass flow", (ALLSTAGESP)) \
  ROW(ARRAY, FML1OUT, QL_ARRAY_I<QL_FLOW_MASS>, "Outlet liquid 1 mass flow", (ALLSTAGESP)) \
  ROW(ARRAY, FML2OUT, QL_ARRAY_I<QL_FLOW_MASS>, "Outlet liquid 2 mass flow", (ALLSTAGESP)) \
  ROW(ARRAY, FVOUT, QL_ARRAY_I<QL_FLOW_MOL>, "Outlet vapor molar flow", (ALLSTAGESP)) \
  ROW(ARRAY, FMVOUT, QL_ARRAY_I<QL_FLOW_MASS>, "Outlet vapor mass flow", (ALLSTAGESP)) \
  ROW(ARRAY, QNET, QL_ARRAY_I<QL_ENTHFLOW>, "Net duty", (ALLSTAGESP)) \
  ROW(ARRAY, X, QL_ARRAY_IS<QL_MOLEFRACTION>, "Liquid mole fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, X1, QL_ARRAY_IS<QL_MOLEFRACTION>, "Liquid 1 mole fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, X2, QL_ARRAY_IS<QL_MOLEFRACTION>, "Liquid 2 mole fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, Y, QL_ARRAY_IS<QL_MOLEFRACTION>, "Vapor mole fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, ZSL, QL_ARRAY_IS<QL_MOLEFRACTION>, "Mole fraction in combined solid-liquid phase", (ALLSTAGESP, C)) \
  ROW(ARRAY, XM, QL_ARRAY_IS<QL_MASSFRACTION>, "Liquid mass fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, XM1, QL_ARRAY_IS<QL_MASSFRACTION>, "Liquid 1 mass fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, XM2, QL_ARRAY_IS<QL_MASSFRACTION>, "Liquid 2 mass fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, YM, QL_ARRAY_IS<QL_MASSFRACTION>, "Vapor mass fraction", (ALLSTAGESP, C)) \
  ROW(ARRAY, ZMSL, QL_ARRAY_IS<QL_MASSFRACTION>, "Mass fraction in combined solid-liquid phase", (ALLSTAGESP, C)) \
  ROW(ARRAY, VF, QL_ARRAY_I<QL_FRACTION>, "Vapor fraction", (ALLSTAGESP)) \
  ROW(ARRAY, LF, QL_ARRAY_I<QL_FRACTION>, "Liquid fraction", (ALLSTAGESP)) \
  ROW(ARRAY, LF1, QL_ARRAY_I<QL_FRACTION>, "Liquid1 fraction", (ALLSTAGESP)) \
  ROW(ARRAY, LF2, QL_ARRAY_I<QL_FRACTION>, "Liquid2 fraction", (ALLSTAGESP)) \
  ROW(ARRAY, ML, QL_ARRAY_I<QL_HOLDUP_MOL>, "Molar liquid holdup", (ALLSTAGESP)) \
  ROW(ARRAY, ML1, QL_ARRAY_I<QL_HOLDUP_MOL>, "Molar liquid 1 holdup", (ALLSTAGESP)) \
  ROW(ARRAY, ML2, QL_ARRAY_I<QL_HOLDUP_MOL>, "Molar liquid 2 holdup", (ALLSTAGESP)) \
  ROW(ARRAY, MV, QL_ARRAY_I<QL_HOLDUP_MOL>, "Molar vapor holdup", (ALLSTAGESP)) \
  ROW(ARRAY, MML, QL_ARRAY_I<QL_HOLDUP_MASS>, "Mass liquid holdup", (ALLSTAGESP)) \
  ROW(ARRAY, MML1, QL_ARRAY_I<QL_HOLDUP_MASS>, "Mass liquid 1 holdup", (ALLSTAGESP)) \
  ROW(ARRAY, MML2, QL_ARRAY_I<QL_HOLDUP_MASS>, "Mass liquid 2 holdup", (ALLSTAGESP)) \
  ROW(ARRAY, MMV, QL_ARRAY_I<QL_HOLDUP_MASS>, "Mass vapor holdup", (ALLSTAGESP)) \
  ROW(ARRAY, VL, QL_ARRAY_I<QL_VOLUME>, "Liquid volume", (ALLSTAGESP)) \
  ROW(ARRAY, VL1, QL_ARRAY_I<QL_VOLUME>, "Liquid 1 volume", (ALLSTAGESP)) \
  ROW(ARRAY, VL2, QL_ARRAY_I<QL_VOLUME>, "Liquid 2 volume", (ALLSTAGESP)) \
  ROW(ARRAY, VV, QL_ARRAY_I<QL_VOLUME>, "Vapor volume", (ALLSTAGESP)) \
  ROW(ARRAY, RATE, QL_ARRAY_IS<QL_FLOW_MOL_>, "Reaction rate", (ALLSTAGESP, C)) \
  ROW(ARRAY, RHOL, QL_ARRAY_I<QL_DENS_MOL>, "Liquid molar density", (ALLSTAGESP)) \
  ROW(ARRAY, RHOML, QL_ARRAY_I<QL_DENS_MASS>, "Liquid mass density", (ALLSTAGESP)) \
  ROW(ARRAY, RHOV, QL_ARRAY_I<QL_DENS_MOL>, "Vapor molar density", (ALLSTAGESP)) \
  ROW(ARRAY, RHOMV, QL_ARRAY_I<QL_DENS_MASS>, "Vapor mass density", (ALLSTAGESP)) \
  ROW(ARRAY, VISCL, QL_ARRAY_I<QL_VISC_LIQ>, "Liquid viscosity", (ALLSTAGESP)) \
  ROW(ARRAY, VISCV, QL_ARRAY_I<QL_VISC_VAP>, "Vapor viscosity", (ALLSTAGESP)) \
  ROW(ARRAY, SURFL, QL_ARRAY_I<QL_SURF_TENS>, "Surface tension", (ALLSTAGESP)) \
  ROW(OWN, MINERTINITIAL, QL_HOLDUP_MOL, "Total holdup of inerts when column is initialized at empty") \
  ROW(OWN, MTOTALRECV, QL_HOLDUP_MOL, "Total molar holdup in the receivers") \
  ROW(OWN, MTOTAL, QL_HOLDUP_MOL, "Total molar holdup in the column") \
  ROW(OWN, MMTOTAL, QL_HOLDUP_MASS, "Total mass holdup in the column") \
  ROW(ARRAY, MCTOTAL, QL_ARRAY_S<QL_HOLDUP_MOL>, "Overall component molar holdups in the column", (C)) \
  ROW(ARRAY, MMCTOTAL, QL_ARRAY_S<QL_HOLDUP_MASS>, "Overall component mass holdups in the column", (C)) \
  ROW(ARRAY, ZTOTAL, QL_ARRAY_S<QL_MOLEFRACTION>, "Overall molefractions in the column", (C)) \
  ROW(ARRAY, ZMTOTAL, QL_ARRAY_S<QL_MASSFRACTION>, "Overall massfractions in the column", (C)) \
  ROW(OWN, HTOTAL, QL_HOLDUP_HEAT, "Total enthalpy of fluid in the column") \
  ROW(OWN, ETOTAL, QL_HOLDUP_HEAT, "Total internal energy of fluid in the column") \
  ROW(OWN, MSTAGES, QL_HOLDUP_MOL, "Total molar holdup in the stages") \
  ROW(OWN, MLSTAGES, QL_HOLDUP_MOL, "Total liquid molar holdup in the stages") \
  ROW(OWN, MVSTAGES, QL_HOLDUP_MOL, "Total vapor molar holdup in the stages") \
  ROW(OWN, MMSTAGES, QL_HOLDUP_MASS, "Total mass holdup in the column") \
  ROW(OWN, MMLSTAGES, QL_HOLDUP_MASS, "Total liquid mass holdup in the column") \
  ROW(OWN, MMVSTAGES, QL_HOLDUP_MASS, "Total vapor mass holdup in the column") \
  ROW(ARRAY, MLCSTAGES, QL_ARRAY_S<QL_HOLDUP_MOL>, "Liquid component molar holdups in the stages", (C)) \
  ROW(ARRAY, MVCSTAGES, QL_ARRAY_S<QL_HOLDUP_MOL>, "Vapor component molar holdups in the stages", (C)) \
  ROW(ARRAY, MMLCSTAGES, QL_ARRAY_S<QL_HOLDUP_MASS>, "Liquid component mass holdups in the stages", (C)) \
  ROW(ARRAY, MMVCSTAGES, QL_ARRAY_S<QL_HOLDUP_MASS>, "Vapor component mass holdups in the stages", (C)) \
  ROW(ARRAY, XSTAGES, QL_ARRAY_S<QL_MOLEFRACTION>, "Liquid molefractions in the stages", (C)) \
  ROW(ARRAY, YSTAGES, QL_ARRAY_S<QL_MOLEFRACTION>, "Vapor molefractions in the stages", (C)) \
  ROW(ARRAY, XMSTAGES, QL_ARRAY_S<QL_MASSFRACTION>, "Liquid massfractions in the stages", (C)) \
  ROW(ARRAY, YMSTAGES, QL_ARRAY_S<QL_MASSFRACTION>, "Vapor massfractions in the stages", (C)) \
  ROW(OWN, HSTAGES, QL_HOLDUP_HEAT, "Total enthalpy of fluid in the stages") \
  ROW(OWN, ESTAGES, QL_HOLDUP_HEAT, "Total enthalpy of fluid in the stages") \
  ROW(ARRAY, FLOODFAC, QL_ARRAY_I<QL_REALVARIABLE>, "Fractional approach to flooding", (STAGES)) \
  ROW(OWN, MAXFLOODFAC, QL_REALVARIABLE, "Maximum fractional approach to flooding in column") \
  ROW(ARRAY, DCBACKUPFRAC, QL_ARRAY_I<QL_REALVARIABLE>, "Ratio of downcomer backup to tray spacing", (STAGES)) \
  ROW(OWN, MAXDCBACKUPFRAC, QL_REALVARIABLE, "Maximum fractional downcomer backup in column") \
  ROW(OWN, SUPPORTMULTIPLETRIGGERS, QL_YESNO, nullptr) \
  ROW(ARRAY, INTERNALSSECTIONS, QL_ARRAY_I<QL_INTERNALSSECTIONSTRUCT>, nullptr, (INTERNALSSEC)) \
  ROW(ARRAY, HOLDUPSECTIONS, QL_ARRAY_I<QL_HOLDUPSECTIONSTRUCT>, nullptr, (HOLDUPSEC)) \
  ROW(ARRAY, HEATLOSSSECTIONS, QL_ARRAY_I<QL_HEATLOSSSECTIONSTRUCT>, nullptr, (HEATLOSSSEC)) \
  ROW(ARRAY, HEATCAPSECTIONS, QL_ARRAY_I<QL_HEATCAPSECTIONSTRUCT>, nullptr, (HEATCAPSEC)) \
  ROW(ARRAY, STAGEEFFSECTIONS, QL_ARRAY_I<QL_STAGEEFFSECTIONSTRUCT>, nullptr, (STAGEEFFSEC)) \
  ROW(ARRAY, COMPEFFSECTIONS, QL_ARRAY_I<QL_COMPEFFSECTIONSTRUCT>, nullptr, (COMPEFFSEC)) \
  ROW(ARRAY, CONTPARAM, QL_ARRAY_S<QL_CONTPARAMSTRUCT>, nullptr, (USERCONTROLLERS)) \
  ROW(ARRAY, OPSTEP, QL_ARRAY_S<QL_OPERATINGSTEPSTRUCT>, nullptr, (OPSTEPS)) \
  ROW(ARRAY, SDRECV, QL_ARRAY_S<QL_SIDEDRAWRECEIVERSTRUCT>, nullptr, (SDREC)) \
  ROW(ARRAY, REACTIONSECTIONS, QL_ARRAY_I<QL_REACTIONSECTIONSTRUCT>, nullptr, (REACTIONSEC)) \
  ROW(ARRAY, OPSTEPMODEL, QL_ARRAY_S<QL_OPERATINGSTEPMODEL>, nullptr, (OPSTEPS)) \
  ROW(ARRAY, DUMINT, QL_ARRAY_I<QL_REALVARIABLE>, nullptr, (INTERNALSSEC)) \
  ROW(ARRAY, TSDDUMMY, QL_ARRAY_S<QL_TEMPERATURE>, nullptr, (SDREC)) \
  ROW(OWN, TSDDUMMYSUM, QL_TEMPERATURE, nullptr) \
  ROW(ARRAY, OPDUM, QL_ARRAY_S<QL_REALVARIABLE>, nullptr, (OPSTEPS)) \
  ROW(ARRAY, HOLDUPDUM, QL_ARRAY_I<QL_REALVARIABLE>, nullptr, (HOLDUPSEC))

// The internal streams and connections, the controller signals, the outlet
// records of the product ports, the per-operating-step results and the
// placeholder arrays.
#define QL_DORNAVEL_STREAMS(ROW) \
  ROW(OWN, CONNSET, QL_INTEGERSET, nullptr) \
  ROW(ARRAY, LIQIN, QL_ARRAY_I<QL_CONNECTION>, nullptr, (CONNSET)) \
  ROW(ARRAY, VAPOUT, QL_ARRAY_I<QL_CONNECTION>, nullptr, (CONNSET)) \
  ROW(SUBMODELS, CONDIN, QL_ARRAY_I<QL_CONNECTION>, nullptr, (QL_CONDIN_SET1)) \
  ROW(SUBMODELS, CONDLOUT, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDLOUT_SET1)) \
  ROW(SUBMODELS, CONDL1OUT, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDL1OUT_SET1)) \
  ROW(SUBMODELS, CONDL2OUT, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDL2OUT_SET1)) \
  ROW(SUBMODELS, DRUMLIQOUT, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUMLIQOUT_SET1)) \
  ROW(SUBMODELS, DRUMLIQ1OUT, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUMLIQ1OUT_SET1)) \
  ROW(SUBMODELS, DRUMLIQ2OUT, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUMLIQ2OUT_SET1)) \
  ROW(SUBMODELS, CONDLTOSPLITTER, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDLTOSPLITTER_SET1)) \
  ROW(SUBMODELS, CONDL1TOSPLITTER, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDL1TOSPLITTER_SET1)) \
  ROW(SUBMODELS, CONDL2TOSPLITTER, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDL2TOSPLITTER_SET1)) \
  ROW(SUBMODELS, CONDLTODRUM, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDLTODRUM_SET1)) \
  ROW(SUBMODELS, CONDL1TODRUM, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDL1TODRUM_SET1)) \
  ROW(SUBMODELS, CONDL2TODRUM, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_CONDL2TODRUM_SET1)) \
  ROW(SUBMODELS, REFLUX, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_REFLUX_SET1)) \
  ROW(SUBMODELS, REFLUX1, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_REFLUX1_SET1)) \
  ROW(SUBMODELS, REFLUX2, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_REFLUX2_SET1)) \
  ROW(SUBMODELS, VAPDIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_VAPDIST_SET1)) \
  ROW(SUBMODELS, LIQDIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_LIQDIST_SET1)) \
  ROW(SUBMODELS, LIQ1DIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_LIQ1DIST_SET1)) \
  ROW(SUBMODELS, LIQ2DIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_LIQ2DIST_SET1)) \
  ROW(SUBMODELS, DRUMLDUMP, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUMLDUMP_SET1)) \
  ROW(SUBMODELS, DRUML1DUMP, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUML1DUMP_SET1)) \
  ROW(SUBMODELS, DRUML2DUMP, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUML2DUMP_SET1)) \
  ROW(SUBMODELS, C1VAPOUT, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C1VAPOUT_SET1)) \
  ROW(SUBMODELS, C2VAPDIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2VAPDIST_SET1)) \
  ROW(SUBMODELS, C2LIQDIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2LIQDIST_SET1)) \
  ROW(SUBMODELS, C2LIQ1DIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2LIQ1DIST_SET1)) \
  ROW(SUBMODELS, C2LIQ2DIST, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2LIQ2DIST_SET1)) \
  ROW(SUBMODELS, VAPDISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_VAPDISTSWITCH_SET1)) \
  ROW(SUBMODELS, LIQDISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_LIQDISTSWITCH_SET1)) \
  ROW(SUBMODELS, LIQ1DISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_LIQ1DISTSWITCH_SET1)) \
  ROW(SUBMODELS, LIQ2DISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_LIQ2DISTSWITCH_SET1)) \
  ROW(SUBMODELS, DRUMDUMPLSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_DRUMDUMPLSWITCH_SET1)) \
  ROW(SUBMODELS, DRUMDUMPL1SWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_DRUMDUMPL1SWITCH_SET1)) \
  ROW(SUBMODELS, DRUMDUMPL2SWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_DRUMDUMPL2SWITCH_SET1)) \
  ROW(SUBMODELS, C2VAPDISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_C2VAPDISTSWITCH_SET1)) \
  ROW(SUBMODELS, C2LIQDISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_C2LIQDISTSWITCH_SET1)) \
  ROW(SUBMODELS, C2LIQ1DISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_C2LIQ1DISTSWITCH_SET1)) \
  ROW(SUBMODELS, C2LIQ2DISTSWITCH, QL_ARRAY_I<QL_SWITCHZW>, nullptr, (QL_C2LIQ2DISTSWITCH_SET1)) \
  ROW(SUBMODELS, VAPDISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_VAPDISTTOREC_SET1)) \
  ROW(SUBMODELS, LIQDISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_LIQDISTTOREC_SET1)) \
  ROW(SUBMODELS, LIQ1DISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_LIQ1DISTTOREC_SET1)) \
  ROW(SUBMODELS, LIQ2DISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_LIQ2DISTTOREC_SET1)) \
  ROW(SUBMODELS, DRUMDUMPLTORECV, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUMDUMPLTORECV_SET1)) \
  ROW(SUBMODELS, DRUMDUMPL1TORECV, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUMDUMPL1TORECV_SET1)) \
  ROW(SUBMODELS, DRUMDUMPL2TORECV, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_DRUMDUMPL2TORECV_SET1)) \
  ROW(SUBMODELS, C2VAPDISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2VAPDISTTOREC_SET1)) \
  ROW(SUBMODELS, C2LIQDISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2LIQDISTTOREC_SET1)) \
  ROW(SUBMODELS, C2LIQ1DISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2LIQ1DISTTOREC_SET1)) \
  ROW(SUBMODELS, C2LIQ2DISTTOREC, QL_ARRAY_I<QL_MATERIALSTREAMVEK>, nullptr, (QL_C2LIQ2DISTTOREC_SET1)) \
  ROW(SUBMODELS, POTVAPOUTTOCOND, QL_ARRAY_I<QL_CONNECTION>, nullptr, (QL_POTVAPOUTTOCOND_SET1)) \
  ROW(SUBMODELS, POTVAPOUT, QL_ARRAY_I<QL_CONNECTION>, nullptr, (QL_POTVAPOUT_SET1)) \
  ROW(SUBMODELS, POTLIQIN, QL_ARRAY_I<QL_CONNECTION>, nullptr, (QL_POTLIQIN_SET1)) \
  ROW(OWN, SDRECTEMP, QL_STRINGSET, nullptr) \
  ROW(ARRAY, SDRAW, QL_ARRAY_S<QL_MATERIALSTREAMYEM>, nullptr, (SDRECTEMP)) \
  ROW(SUBMODELS, DRUMLCPV, QL_ARRAY_I<QL_CONTROLSIGNAL>, nullptr, (QL_DRUMLCPV_SET1)) \
  ROW(SUBMODELS, DRUMLCOP, QL_ARRAY_I<QL_CONTROLSIGNAL>, nullptr, (QL_DRUMLCOP_SET1)) \
  ROW(SUBMODELS, DRUMLC1PV, QL_ARRAY_I<QL_CONTROLSIGNAL>, nullptr, (QL_DRUMLC1PV_SET1)) \
  ROW(SUBMODELS, DRUMLC1OP, QL_ARRAY_I<QL_CONTROLSIGNAL>, nullptr, (QL_DRUMLC1OP_SET1)) \
  ROW(SUBMODELS, DRUMLC2PV, QL_ARRAY_I<QL_CONTROLSIGNAL>, nullptr, (QL_DRUMLC2PV_SET1)) \
  ROW(SUBMODELS, DRUMLC2OP, QL_ARRAY_I<QL_CONTROLSIGNAL>, nullptr, (QL_DRUMLC2OP_SET1)) \
  ROW(OWN, USERCONTTEMP, QL_STRINGSET, nullptr) \
  ROW(ARRAY, USERCONTPV, QL_ARRAY_S<QL_CONTROLSIGNAL>, nullptr, (USERCONTTEMP)) \
  ROW(ARRAY, USERCONTOP, QL_ARRAY_S<QL_CONTROLSIGNAL>, nullptr, (USERCONTTEMP)) \
  ROW(ARRAY, REACNAMESET, QL_ARRAY_I<QL_STRINGSET>, "The set of reactions on each stage", (ALLSTAGES)) \
  ROW(SUBMODELS, TOTALREFLUXINIT, QL_ARRAY_I<QL_TOTALREFLUXZW>, nullptr, (QL_TOTALREFLUXINIT_SET1)) \
  ROW(SUBMODELS, TOTALREFLUXINITCHP, QL_ARRAY_I<QL_TOTALREFLUXCHPZW>, nullptr, (QL_TOTALREFLUXINITCHP_SET1)) \
  ROW(ARRAY, INDEX, QL_ARRAY_I<QL_REALVARIABLE>, "Index for profile plots", (ALLSTAGESP)) \
  ROW(ARRAY, INDEX1TON, QL_ARRAY_I<QL_REALVARIABLE>, "Index for profile plots", (ALLSTAGES)) \
  ROW(INDEXED, DISTRECVSTREAM, QL_ARRAY_I<QL_RECVSTREAMPARAM>, "Outlet stream associated with a receiver", (QL_DISTRECVSTREAM_SET1)) \
  ROW(ARRAY, MC_OUT_D, QL_ARRAY_SS<QL_HOLDUP_MOL>, nullptr, (OUT_D_, C)) \
  ROW(ARRAY, M_OUT_D, QL_ARRAY_S<QL_HOLDUP_MOL>, nullptr, (OUT_D_)) \
  ROW(ARRAY, H_OUT_D, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, (OUT_D_)) \
  ROW(ARRAY, RHO_OUT_D, QL_ARRAY_S<QL_DENS_MOL>, nullptr, (OUT_D_)) \
  ROW(ARRAY, RHOL_OUT_D, QL_ARRAY_S<QL_DENS_MOL_LIQ>, nullptr, (OUT_D_)) \
  ROW(ARRAY, RHOL1_OUT_D, QL_ARRAY_S<QL_DENS_MOL_LIQ>, nullptr, (OUT_D_)) \
  ROW(ARRAY, RHOL2_OUT_D, QL_ARRAY_S<QL_DENS_MOL_LIQ>, nullptr, (OUT_D_)) \
  ROW(ARRAY, RHOV_OUT_D, QL_ARRAY_S<QL_DENS_MOL_VAP>, nullptr, (OUT_D_)) \
  ROW(ARRAY, LF_OUT_D, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, (OUT_D_)) \
  ROW(ARRAY, LF1_OUT_D, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, (OUT_D_)) \
  ROW(ARRAY, LF2_OUT_D, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, (OUT_D_)) \
  ROW(ARRAY, VF_OUT_D, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, (OUT_D_)) \
  ROW(SUBMODELS2, PFLASH2_OUT_D, QL_ARRAY_SI<QL_PROPS_FLASH2>, nullptr, (OUT_D_, QL_PFLASH2_OUT_D_SET2)) \
  ROW(SUBMODELS2, PFLASH3_OUT_D, QL_ARRAY_SI<QL_PROPS_FLASH3>, nullptr, (OUT_D_, QL_PFLASH3_OUT_D_SET2)) \
  ROW(SUBMODELS2, PFLASH2W_OUT_D, QL_ARRAY_SI<QL_PROPS_FLASH2W>, nullptr, (OUT_D_, QL_PFLASH2W_OUT_D_SET2)) \
  ROW(ARRAY, SDSTREAMRECV, QL_ARRAY_S<QL_STRINGSET>, "Receiver(s) associated with an outlet stream. DO NOT MODIFY!", (OUT_SD_)) \
  ROW(ARRAY, MC_OUT_SD, QL_ARRAY_SS<QL_HOLDUP_MOL>, nullptr, (OUT_SD_, C)) \
  ROW(ARRAY, M_OUT_SD, QL_ARRAY_S<QL_HOLDUP_MOL>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, H_OUT_SD, QL_ARRAY_S<QL_ENTH_MOL>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, RHO_OUT_SD, QL_ARRAY_S<QL_DENS_MOL>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, RHOL_OUT_SD, QL_ARRAY_S<QL_DENS_MOL_LIQ>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, RHOL1_OUT_SD, QL_ARRAY_S<QL_DENS_MOL_LIQ>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, RHOL2_OUT_SD, QL_ARRAY_S<QL_DENS_MOL_LIQ>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, RHOV_OUT_SD, QL_ARRAY_S<QL_DENS_MOL_VAP>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, LF_OUT_SD, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, LF1_OUT_SD, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, LF2_OUT_SD, QL_ARRAY_S<QL_LIQFRACTION>, nullptr, (OUT_SD_)) \
  ROW(ARRAY, VF_OUT_SD, QL_ARRAY_S<QL_VAPFRACTION>, nullptr, (OUT_SD_)) \
  ROW(SUBMODELS2, PFLASH2_OUT_SD, QL_ARRAY_SI<QL_PROPS_FLASH2>, nullptr, (OUT_SD_, QL_PFLASH2_OUT_SD_SET2)) \
  ROW(SUBMODELS2, PFLASH3_OUT_SD, QL_ARRAY_SI<QL_PROPS_FLASH3>, nullptr, (OUT_SD_, QL_PFLASH3_OUT_SD_SET2)) \
  ROW(SUBMODELS2, PFLASH2W_OUT_SD, QL_ARRAY_SI<QL_PROPS_FLASH2W>, nullptr, (OUT_SD_, QL_PFLASH2W_OUT_SD_SET2)) \
  ROW(OWN, RHO_OUT_B, QL_DENS_MOL, nullptr) \
  ROW(OWN, RHOL_OUT_B, QL_DENS_MOL_LIQ, nullptr) \
  ROW(OWN, RHOL1_OUT_B, QL_DENS_MOL_LIQ, nullptr) \
  ROW(OWN, RHOL2_OUT_B, QL_DENS_MOL_LIQ, nullptr) \
  ROW(OWN, RHOV_OUT_B, QL_DENS_MOL_VAP, nullptr) \
  ROW(OWN, LF_OUT_B, QL_LIQFRACTION, nullptr) \
  ROW(OWN, LF1_OUT_B, QL_LIQFRACTION, nullptr) \
  ROW(OWN, LF2_OUT_B, QL_LIQFRACTION, nullptr) \
  ROW(OWN, VF_OUT_B, QL_VAPFRACTION, nullptr) \
  ROW(OWN, M_OUT_B, QL_HOLDUP_MOL, nullptr) \
  ROW(ARRAY, MC_OUT_B, QL_ARRAY_S<QL_HOLDUP_MOL>, nullptr, (C)) \
  ROW(ARRAY, Z_OUT_B, QL_ARRAY_S<QL_MOLEFRACTION>, nullptr, (C)) \
  ROW(OWN, H_OUT_B, QL_HOLDUP_HEAT, nullptr) \
  ROW(SUBMODELS, PFLASH2_OUT_B, QL_ARRAY_I<QL_PROPS_FLASH2>, nullptr, (QL_PFLASH2_OUT_B_SET1)) \
  ROW(SUBMODELS, PFLASH3_OUT_B, QL_ARRAY_I<QL_PROPS_FLASH3>, nullptr, (QL_PFLASH3_OUT_B_SET1)) \
  ROW(SUBMODELS, PFLASH2W_OUT_B, QL_ARRAY_I<QL_PROPS_FLASH2W>, nullptr, (QL_PFLASH2W_OUT_B_SET1)) \
  ROW(OWN, OPSTEPS1, QL_STRINGSET, nullptr) \
  ROW(OWN, ALLSTAGESP1, QL_INTEGERSET, nullptr) \
  ROW(OWN, STAGES1, QL_INTEGERSET, nullptr) \
  ROW(OWN, COMPONENTLIST1, QL_STRINGSET, nullptr) \
  ROW(ARRAY, T_OP, QL_ARRAY_SI<QL_TEMPERATURE>, "Temperature", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, P_OP, QL_ARRAY_SI<QL_PRESSURE>, "Pressure", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FLOUT_OP, QL_ARRAY_SI<QL_FLOW_MOL>, "Outlet liquid molar flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FL1OUT_OP, QL_ARRAY_SI<QL_FLOW_MOL>, "Outlet liquid 1 molar flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FL2OUT_OP, QL_ARRAY_SI<QL_FLOW_MOL>, "Outlet liquid 2 molar flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FMLOUT_OP, QL_ARRAY_SI<QL_FLOW_MASS>, "Outlet liquid mass flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FML1OUT_OP, QL_ARRAY_SI<QL_FLOW_MASS>, "Outlet liquid 1 mass flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FML2OUT_OP, QL_ARRAY_SI<QL_FLOW_MASS>, "Outlet liquid 2 mass flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FVOUT_OP, QL_ARRAY_SI<QL_FLOW_MOL>, "Outlet vapor molar flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, FMVOUT_OP, QL_ARRAY_SI<QL_FLOW_MASS>, "Outlet vapor mass flow", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, QNET_OP, QL_ARRAY_SI<QL_ENTHFLOW>, "Net duty", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, X_OP, QL_ARRAY_SIS<QL_MOLEFRACTION>, "Liquid mole fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, X1_OP, QL_ARRAY_SIS<QL_MOLEFRACTION>, "Liquid 1 mole fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, X2_OP, QL_ARRAY_SIS<QL_MOLEFRACTION>, "Liquid 2 mole fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, Y_OP, QL_ARRAY_SIS<QL_MOLEFRACTION>, "Vapor mole fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, XM_OP, QL_ARRAY_SIS<QL_MASSFRACTION>, "Liquid mass fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, XM1_OP, QL_ARRAY_SIS<QL_MASSFRACTION>, "Liquid 1 mass fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, XM2_OP, QL_ARRAY_SIS<QL_MASSFRACTION>, "Liquid 2 mass fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, YM_OP, QL_ARRAY_SIS<QL_MASSFRACTION>, "Vapor mass fraction", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, VF_OP, QL_ARRAY_SI<QL_FRACTION>, "Vapor fraction", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, LF_OP, QL_ARRAY_SI<QL_FRACTION>, "Liquid fraction", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, LF1_OP, QL_ARRAY_SI<QL_FRACTION>, "Liquid1 fraction", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, LF2_OP, QL_ARRAY_SI<QL_FRACTION>, "Liquid2 fraction", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, ML_OP, QL_ARRAY_SI<QL_HOLDUP_MOL>, "Molar liquid holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, ML1_OP, QL_ARRAY_SI<QL_HOLDUP_MOL>, "Molar liquid 1 holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, ML2_OP, QL_ARRAY_SI<QL_HOLDUP_MOL>, "Molar liquid 2 holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, MV_OP, QL_ARRAY_SI<QL_HOLDUP_MOL>, "Molar vapor holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, MML_OP, QL_ARRAY_SI<QL_HOLDUP_MASS>, "Mass liquid holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, MML1_OP, QL_ARRAY_SI<QL_HOLDUP_MASS>, "Mass liquid 1 holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, MML2_OP, QL_ARRAY_SI<QL_HOLDUP_MASS>, "Mass liquid 2 holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, MMV_OP, QL_ARRAY_SI<QL_HOLDUP_MASS>, "Mass vapor holdup", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, VL_OP, QL_ARRAY_SI<QL_VOLUME>, "Liquid volume", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, VL1_OP, QL_ARRAY_SI<QL_VOLUME>, "Liquid 1 volume", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, VL2_OP, QL_ARRAY_SI<QL_VOLUME>, "Liquid 2 volume", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, VV_OP, QL_ARRAY_SI<QL_VOLUME>, "Vapor volume", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, RATE_OP, QL_ARRAY_SIS<QL_FLOW_MOL_>, "Reaction rate", (OPSTEPS1, ALLSTAGESP1, COMPONENTLIST1)) \
  ROW(ARRAY, RHOL_OP, QL_ARRAY_SI<QL_DENS_MOL>, "Liquid molar density", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, RHOML_OP, QL_ARRAY_SI<QL_DENS_MASS>, "Liquid mass density", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, RHOV_OP, QL_ARRAY_SI<QL_DENS_MOL>, "Vapor molar density", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, RHOMV_OP, QL_ARRAY_SI<QL_DENS_MASS>, "Vapor mass density", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, VISCL_OP, QL_ARRAY_SI<QL_VISC_LIQ>, "Liquid viscosity", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, VISCV_OP, QL_ARRAY_SI<QL_VISC_VAP>, "Vapor viscosity", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, SURFL_OP, QL_ARRAY_SI<QL_SURF_TENS>, "Surface tension", (OPSTEPS1, ALLSTAGESP1)) \
  ROW(ARRAY, MTOTALRECV_OP, QL_ARRAY_S<QL_HOLDUP_MOL>, "Total molar holdup in the receivers", (OPSTEPS1)) \
  ROW(ARRAY, MTOTAL_OP, QL_ARRAY_S<QL_HOLDUP_MOL>, "Total molar holdup in the column", (OPSTEPS1)) \
  ROW(ARRAY, MMTOTAL_OP, QL_ARRAY_S<QL_HOLDUP_MASS>, "Total mass holdup in the column", (OPSTEPS1)) \
  ROW(ARRAY, MCTOTAL_OP, QL_ARRAY_SS<QL_HOLDUP_MOL>, "Overall component molar holdups in the column", (OPSTEPS1, COMPONENTLIST1)) \
  ROW(ARRAY, MMCTOTAL_OP, QL_ARRAY_SS<QL_HOLDUP_MASS>, "Overall component mass holdups in the column", (OPSTEPS1, COMPONENTLIST1)) \
  ROW(ARRAY, ZTOTAL_OP, QL_ARRAY_SS<QL_MOLEFRACTION>, "Overall molefractions in the column", (OPSTEPS1, COMPONENTLIST1)) \
  ROW(ARRAY, ZMTOTAL_OP, QL_ARRAY_SS<QL_MASSFRACTION>, "Overall massfractions in the column", (OPSTEPS1, COMPONENTLIST1)) \
  ROW(ARRAY, HTOTAL_OP, QL_ARRAY_S<QL_HOLDUP_HEAT>, "Total enthalpy of fluid in the column", (OPSTEPS1)) \
  ROW(ARRAY, MSTAGES_OP, QL_ARRAY_S<QL_HOLDUP_MOL>, "Total molar holdup in the stages", (OPSTEPS1)) \
  ROW(ARRAY, MLSTAGES_OP, QL_ARRAY_S<QL_HOLDUP_MOL>, "Total liquid molar holdup in the stages", (OPSTEPS1)) \
  ROW(ARRAY, MVSTAGES_OP, QL_ARRAY_S<QL_HOLDUP_MOL>, "Total vapor molar holdup in the stages", (OPSTEPS1)) \
  ROW(ARRAY, MMSTAGES_OP, QL_ARRAY_S<QL_HOLDUP_MASS>, "Total mass holdup in the column", (OPSTEPS1)) \
  ROW(ARRAY, MMLSTAGES_OP, QL_ARRAY_S<QL_HOLDUP_MASS>, "Total liquid mass holdup in the column", (OPSTEPS1)) \
  ROW(ARRAY, MMVSTAGES_OP, QL_ARRAY_S<QL_HOLDUP_MASS>, "Total vapor mass holdup in the column", (OPSTEPS1)) \
  ROW(ARRAY, MLCSTAGES_OP, QL_ARRAY_SS<QL_HOLDUP_MOL>, "Liquid component molar holdups in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, MVCSTAGES_OP, QL_ARRAY_SS<QL_HOLDUP_MOL>, "Vapor component molar holdups in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, MMLCSTAGES_OP, QL_ARRAY_SS<QL_HOLDUP_MASS>, "Liquid component mass holdups in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, MMVCSTAGES_OP, QL_ARRAY_SS<QL_HOLDUP_MASS>, "Vapor component mass holdups in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, XSTAGES_OP, QL_ARRAY_SS<QL_MOLEFRACTION>, "Liquid molefractions in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, YSTAGES_OP, QL_ARRAY_SS<QL_MOLEFRACTION>, "Vapor molefractions in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, XMSTAGES_OP, QL_ARRAY_SS<QL_MASSFRACTION>, "Liquid massfractions in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, YMSTAGES_OP, QL_ARRAY_SS<QL_MASSFRACTION>, "Vapor massfractions in the stages", (OPSTEPS1, C)) \
  ROW(ARRAY, HSTAGES_OP, QL_ARRAY_S<QL_HOLDUP_HEAT>, "Total enthalpy of fluid in the stages", (OPSTEPS1)) \
  ROW(ARRAY, FLOODFAC_OP, QL_ARRAY_SI<QL_REALVARIABLE>, "Fractional approach to flooding", (OPSTEPS1, STAGES1)) \
  ROW(ARRAY, DCBACKUPFRAC_OP, QL_ARRAY_SI<QL_REALVARIABLE>, "Ratio of downcomer backup to tray spacing", (OPSTEPS1, STAGES1)) \
  ROW(ARRAY, MAXFLOODFAC_OP, QL_ARRAY_S<QL_REALVARIABLE>, "Maximum fractional approach to flooding", (OPSTEPS1)) \
  ROW(ARRAY, MAXDCBACKUPFRAC_OP, QL_ARRAY_S<QL_REALVARIABLE>, "Maximum fractional downcomer backup to tray spacing", (OPSTEPS1)) \
  ROW(OWN, DUM1, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DUM2, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DUM3, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DUM4, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DUM5, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DUM6, QL_REALVARIABLE, nullptr) \
  ROW(OWN, DUM7, QL_REALVARIABLE, nullptr) \
  ROW(OWN, ATSTARTOFRUND, QL_REALVARIABLE, "Flag set to 1 if at start of run") \
  ROW(OWN, ATENDOFBATCHD, QL_REALVARIABLE, "Flag set to 1 if at end of batch") \
  ROW(OWN, ENDCONDCHECKEDD, QL_REALVARIABLE, "Flag set to 1 if the end condition has been checked") \
  ROW(OWN, NUMBEROFBATCHESD, QL_REALVARIABLE, "Number of batches") \
  ROW(OWN, MAXNUMBEROFBATCHESD, QL_REALVARIABLE, "Maximum number of batches") \
  ROW(OWN, BATCHNUMBERD, QL_REALVARIABLE, "Current batch number") \
  ROW(OWN, TIMEATENDOFBATCHD, QL_TIME_, "Time at the end of the last batch") \
  ROW(OWN, HIGHERROVERTOLD, QL_REALVARIABLE, "Highest error/tolerance") \
  ROW(OWN, LIQUIDINITRECVD, QL_REALVARIABLE, "Initial receiver taking liquid distillate") \
  ROW(OWN, LIQUID1INITRECVD, QL_REALVARIABLE, "Initial receiver taking liquid 1 distillate") \
  ROW(OWN, LIQUID2INITRECVD, QL_REALVARIABLE, "Initial receiver taking liquid 2 distillate") \
  ROW(OWN, VAPORINITRECVD, QL_REALVARIABLE, "Initial receiver taking vapor distillate") \
  ROW(OWN, C2LIQUIDINITRECVD, QL_REALVARIABLE, "Initial receiver taking condenser 2 liquid distillate") \
  ROW(OWN, C2LIQUID1INITRECVD, QL_REALVARIABLE, "Initial receiver taking condenser 2 liquid 1 distillate") \
  ROW(OWN, C2LIQUID2INITRECVD, QL_REALVARIABLE, "Initial receiver taking condenser 2 liquid 2 distillate") \
  ROW(OWN, C2VAPORINITRECVD, QL_REALVARIABLE, "Initial receiver taking condenser 2 vapor distillate") \
  ROW(OWN, DRUMDUMPINITLRECVD, QL_REALVARIABLE, "Initial receiver taking reflux drum dump") \
  ROW(OWN, DRUMDUMPINITL1RECVD, QL_REALVARIABLE, "Initial receiver taking reflux drum liquid 1 dump") \
  ROW(OWN, DRUMDUMPINITL2RECVD, QL_REALVARIABLE, "Initial receiver taking reflux drum liquid 2 dump") \
  ROW(ARRAY, DUMMYHL, QL_ARRAY_I<QL_REALVARIABLE>, nullptr, (HEATLOSSSEC)) \
  ROW(ARRAY, DUMMYHC, QL_ARRAY_I<QL_REALVARIABLE>, nullptr, (HEATCAPSEC)) \
  ROW(OWN, PROD1, QL_REALPARAMETER, nullptr) \
  ROW(OWN, PROD2, QL_REALPARAMETER, nullptr) \
  ROW(OWN, PROD3, QL_REALPARAMETER, nullptr) \
  ROW(OWN, PROD4, QL_REALPARAMETER, nullptr) \
  ROW(ARRAY, ICHARGESTREAMSVALID, QL_ARRAY_S<QL_INTEGERPARAMETER>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(ARRAY, ICONTROLLERSVALID, QL_ARRAY_S<QL_INTEGERPARAMETER>, nullptr, (USERCONTROLLERS)) \
  ROW(ARRAY, IOPSTEPSVALID, QL_ARRAY_S<QL_INTEGERPARAMETER>, nullptr, (OPSTEPS)) \
  ROW(ARRAY, IINTERNALSSECVALID, QL_ARRAY_I<QL_INTEGERPARAMETER>, nullptr, (INTERNALSSEC)) \
  ROW(OWN, ALLCHARGESTREAMSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, ALLCONTROLLERSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, ALLOPSTEPSVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, ALLINTERNALSSECVALID, QL_LOGICALPARAMETER, nullptr) \
  ROW(OWN, TIN_CHARGEDUMMY, QL_TEMPERATURE, nullptr) \
  ROW(OWN, TIN_CHARGEDUMMYSUM, QL_TEMPERATURE, nullptr) \
  ROW(ARRAY, IS0, QL_ARRAY_S<QL_CONNECTION>, nullptr, (IN_F_)) \
  ROW(ARRAY, IS1, QL_ARRAY_S<QL_CONNECTION>, nullptr, (IN_CHARGE_)) \
  ROW(ARRAY, IS2, QL_ARRAY_S<QL_CONNECTION>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(ARRAY, IS3, QL_ARRAY_S<QL_CONNECTION>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(ARRAY, IS4, QL_ARRAY_S<QL_CONNECTION>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(ARRAY, IS5, QL_ARRAY_S<QL_CONNECTION>, nullptr, (ALLCHARGESTREAMS)) \
  ROW(ARRAY, IS6, QL_ARRAY_S<QL_CONNECTION>, nullptr, (ALLCHARGESTREAMS))
// clang-format on

#define QL_DORNAVEL_MEMBERS(ROW) \
  QL_DORNAVEL_GLOBALS(ROW)       \
  QL_DORNAVEL_CONFIGURATION(ROW) \
  QL_DORNAVEL_UNITS(ROW)         \
  QL_DORNAVEL_STREAMS(ROW)
