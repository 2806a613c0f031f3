#include <cstdio>

#include "platform/core/Runtime.h"

int main() {
  platform::Runtime runtime;
  for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 60.0);
  return 0;
}
