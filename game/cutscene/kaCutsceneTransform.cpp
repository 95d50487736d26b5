#include "cutscene/kaCutsceneTransform.h"

kaCutsceneTransform::~kaCutsceneTransform() = default;
