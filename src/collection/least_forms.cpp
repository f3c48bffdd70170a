// The collection's windows, in the least forms the built callers rely on.
namespace vantor {}  // namespace vantor
