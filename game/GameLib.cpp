// Anchor for the game library; every game source is found by the glob.
