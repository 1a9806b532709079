// The shared application library of the dev build holds the area libraries
// whole; it needs one source of its own to be a target.
