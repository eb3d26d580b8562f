// The engine's program: it loads the host's native code as a phone loads a game's, and runs it.
#include <cstdio>

#include <dlfcn.h>

int main(int argc, char** argv) {
  void* host = dlopen(HOST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!host) {
    std::fprintf(stderr, "consumer: %s\n", dlerror());
    return 1;
  }
  using Run = int (*)(int, char**);
  auto run = reinterpret_cast<Run>(dlsym(host, "consumer_run"));
  if (!run) {
    std::fprintf(stderr, "consumer: %s\n", dlerror());
    return 1;
  }
  const int status = run(argc, argv);
  dlclose(host);
  return status;
}
