// Placeholder translation unit while the app has no sources of its own.
