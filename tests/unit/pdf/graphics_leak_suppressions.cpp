// The leak checker of the sanitizer build, told about the font cache fontconfig keeps for the
// life of the process (fonts found and matched). It is filled once, on the first PDF, and is not a
// leak of ours; anything else is still reported.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
