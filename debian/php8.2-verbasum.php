mod verbasum/verbasum.ini
