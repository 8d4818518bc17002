package com.mervo.assets;

/** A mistake in a source file, worded for the person who has to mend it. */
final class ContentException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    ContentException(String message) {
        super(message);
    }

    /** The same mistake, with the file or line in which it was found. */
    ContentException at(Object place) {
        return new ContentException(place + ": " + getMessage());
    }
}
