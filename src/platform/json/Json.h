#pragma once

// Everything a record's JSON needs: field lists, reading and writing, parsing text.

#include "json/Codec.h"
#include "json/Document.h"
#include "json/Fields.h"
#include "json/Parse.h"
