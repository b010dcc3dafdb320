/*
 * Builds an all-flags-true checker from the flag list on waking, then polls it in each update.
 */
#include "qv/extensions/ArrayIdentifyTest.h"

#include "engine/log/Log.h"

namespace qv {

void ArrayIdentifyTest::Awake() {
  arrayIdentify = QVArrayIdentify(identify_Property, true);
}

void ArrayIdentifyTest::Update(float) {
  if (arrayIdentify.IdentityValueChecker()) engine::Debug::Log("Hello World!");
}

}  // namespace qv
