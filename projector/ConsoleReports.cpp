#include "projector/ConsoleReports.h"

ConsoleReports::~ConsoleReports() = default;
