// The pictures themselves are compiled in by rcc beside this file; a static
// library needs one source of its own.
namespace kestrav {
extern const bool picturesEmbedded = true;
}
