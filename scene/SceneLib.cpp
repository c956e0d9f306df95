// Anchor for the scene library; every scene source is found by the glob.
