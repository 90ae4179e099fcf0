// The loadable library is made of the app and the engine linked whole; this
// unit only gives the target a source of its own.
