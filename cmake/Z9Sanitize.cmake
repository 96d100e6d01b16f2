# Instrumented builds; each wants a build folder of its own (README.md says
# how to run them).
#   -DZ9_SANITIZE=ON  every target with AddressSanitizer (LeakSanitizer
#                     included) and UndefinedBehaviorSanitizer, e.g. build-asan
#   -DZ9_TSAN=ON      every target with ThreadSanitizer, e.g. build-tsan
#   -DZ9_FUZZ=ON      the libFuzzer targets of fuzz/ with the same sanitizers
#                     as Z9_SANITIZE and coverage for libFuzzer; needs clang,
#                     e.g. build-fuzz
option(Z9_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(Z9_TSAN "Build with ThreadSanitizer" OFF)
option(Z9_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)

if(Z9_TSAN AND (Z9_SANITIZE OR Z9_FUZZ))
  message(FATAL_ERROR "Z9_TSAN cannot be combined with Z9_SANITIZE or Z9_FUZZ: use a build folder for each")
endif()

if(Z9_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "Z9_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
endif()

if(Z9_SANITIZE OR Z9_FUZZ)
  # Undefined behaviour stops the program, so tests and fuzzers see it.
  set(z9_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${z9_sanitize_flags})
  add_link_options(${z9_sanitize_flags})
  # What every test and build tool runs with. Tests that preload the
  # emulators into z9-ore put them before the ASan runtime the program links;
  # nothing in them replaces malloc, so ASan's check of the library order is
  # off. Qt is built without frame pointers: only the slow unwinder sees the
  # whole stack of an allocation, which the leak suppressions match on.
  set(Z9_SANITIZER_ENVIRONMENT
      "ASAN_OPTIONS=verify_asan_link_order=0:fast_unwind_on_malloc=0"
      "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1")
endif()
if(Z9_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(Z9_TSAN)
  set(z9_tsan_flags -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${z9_tsan_flags})
  add_link_options(${z9_tsan_flags})
  # A race fails the test that shows it (exit code 66 when the process ends).
  # Qt, GLib, libusb and the other system libraries are built without
  # ThreadSanitizer: their own memory accesses are invisible to it, and the
  # allocations and copies they make through the C library are ignored too
  # (ignore_noninstrumented_modules). So no suppression is needed, and every
  # race reported involves an access of this program's code. The
  # synchronisation inside those libraries is not seen either: our threads
  # lock with std::mutex, and hand-overs through Qt's event queue are marked
  # with platform/thread_handover.h.
  set(Z9_SANITIZER_ENVIRONMENT
      "TSAN_OPTIONS=ignore_noninstrumented_modules=1:second_deadlock_stack=1")
endif()
