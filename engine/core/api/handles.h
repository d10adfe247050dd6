#pragma once

#include "engine/core/manager/creation_parameters.h"
#include "engine/core/manager/index_manager.h"
#include "engine/zephrel.h"

// The objects behind the handles of indexes and sessions.

struct IndexManagerT : zephrel::IndexManagerT {};
struct IndexCreationParametersT : zephrel::IndexCreationParametersT {};
struct IndexerT : zephrel::IndexerT {};
