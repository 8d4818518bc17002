package com.mervo.server.http;

/** Ends a request with an error status and undoes what it wrote. The message is sent to the client. */
public final class HttpError extends RuntimeException {
    private static final long serialVersionUID = 1;

    private final int status;

    private HttpError(int status, String message) {
        super(message, null, false, false);
        this.status = status;
    }

    public static HttpError badRequest(String message) {
        return new HttpError(400, message);
    }

    public static HttpError unauthorized() {
        return new HttpError(401, "missing or unknown credential");
    }

    public static HttpError forbidden() {
        return new HttpError(403, "not allowed with this credential");
    }

    public static HttpError notFound() {
        return new HttpError(404, "not found");
    }

    public Response toResponse() {
        return Response.json(status, Json.object("error", getMessage()));
    }
}
