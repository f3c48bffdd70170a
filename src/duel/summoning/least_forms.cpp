// The summoning services that are not built yet, each in the least form the built callers
// rely on. None is left.
