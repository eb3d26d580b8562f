#include <gmock/gmock.h>
#include <google/protobuf/stubs/logging.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  google::protobuf::SetLogHandler(nullptr);  // Tests feed the codec bad bytes on purpose.
  return RUN_ALL_TESTS();
}
