// The compiled translations are resources of this library.
