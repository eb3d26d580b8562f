#include "framework/feature_layer.h"
