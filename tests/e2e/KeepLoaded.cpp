// Preloaded into the end-to-end runs of the sanitizer build. A library that
// is unloaded before the process ends takes its globals with it, and what
// they still held is then reported as leaked, by an unknown module; kept
// mapped to the end, what they hold is seen, and a real leak of theirs is
// reported under their name, which lsan.supp can name.
extern "C" int dlclose(void *)
{
	return 0;
}
