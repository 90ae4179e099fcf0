// A layer's link check is the layer's archive linked whole; this unit only
// gives the target a source of its own.
