mod amount_words/verbasum.ini
