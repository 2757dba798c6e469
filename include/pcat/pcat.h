/* pcat: a client of the print server's paper catalog.
 *
 * common.h has the rules that hold for every operation; lumocore.h has handles and tickets. */
#ifndef PCAT_H
#define PCAT_H

#include "color.h"
#include "common.h"
#include "enums.h"
#include "events.h"
#include "exchange.h"
#include "lifecycle.h"
#include "printer.h"
#include "queries.h"
#include "trays.h"
#include "values.h"
#include "version.h"

#endif
