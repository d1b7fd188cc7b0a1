#pragma once

#include "support/data_fixture.h"
