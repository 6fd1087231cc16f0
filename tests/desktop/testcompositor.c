/* A weston module for the Wayland tests: the activation protocol (xdg_activation_v1), which
 * weston 10 lacks, and a keyboard the test types on.
 *
 * Activation: every token asked for is "weston-test-<n>"; every activate request is written
 * to the file named by KELVARO_TEST_ACTIVATIONS as "activate <token>". The compositor does not
 * act on it: the tests read what the game asked for.
 * Keyboard: a seat "test-seat" with a keyboard; the lines "press <code>" and "release <code>"
 * (Linux key codes) written to the FIFO named by KELVARO_TEST_KEYS are pressed and released
 * on the surface that has the keyboard focus. */
#include <libweston/libweston.h>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "xdg-activation-v1-server-protocol.h"

/* Exported by libweston 10 without a public declaration. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec,
		      const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
		enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

struct test_compositor {
	struct weston_compositor *compositor;
	struct weston_seat seat;
	int keys_fd;
	char keys_line[256];
	size_t keys_length;
	unsigned next_token;
};

static struct test_compositor test;

/* ---- xdg_activation_token_v1 ---- */

static void token_set_serial(struct wl_client *client, struct wl_resource *resource,
			     uint32_t serial, struct wl_resource *seat)
{
}

static void token_set_app_id(struct wl_client *client, struct wl_resource *resource,
			     const char *app_id)
{
}

static void token_set_surface(struct wl_client *client, struct wl_resource *resource,
			      struct wl_resource *surface)
{
}

static void token_commit(struct wl_client *client, struct wl_resource *resource)
{
	char token[64];
	snprintf(token, sizeof token, "weston-test-%u", ++test.next_token);
	xdg_activation_token_v1_send_done(resource, token);
}

static void token_destroy(struct wl_client *client, struct wl_resource *resource)
{
	wl_resource_destroy(resource);
}

static const struct xdg_activation_token_v1_interface token_implementation = {
	.set_serial = token_set_serial,
	.set_app_id = token_set_app_id,
	.set_surface = token_set_surface,
	.commit = token_commit,
	.destroy = token_destroy,
};

/* ---- xdg_activation_v1 ---- */

static void activation_destroy(struct wl_client *client, struct wl_resource *resource)
{
	wl_resource_destroy(resource);
}

static void activation_get_token(struct wl_client *client, struct wl_resource *resource,
				 uint32_t id)
{
	struct wl_resource *token =
		wl_resource_create(client, &xdg_activation_token_v1_interface, 1, id);
	if (!token) {
		wl_client_post_no_memory(client);
		return;
	}
	wl_resource_set_implementation(token, &token_implementation, NULL, NULL);
}

static void activation_activate(struct wl_client *client, struct wl_resource *resource,
				const char *token, struct wl_resource *surface)
{
	const char *path = getenv("KELVARO_TEST_ACTIVATIONS");
	FILE *log;
	if (!path || !(log = fopen(path, "a")))
		return;
	fprintf(log, "activate %s\n", token);
	fclose(log);
}

static const struct xdg_activation_v1_interface activation_implementation = {
	.destroy = activation_destroy,
	.get_activation_token = activation_get_token,
	.activate = activation_activate,
};

static void bind_activation(struct wl_client *client, void *data, uint32_t version, uint32_t id)
{
	struct wl_resource *resource =
		wl_resource_create(client, &xdg_activation_v1_interface, 1, id);
	if (!resource) {
		wl_client_post_no_memory(client);
		return;
	}
	wl_resource_set_implementation(resource, &activation_implementation, NULL, NULL);
}

/* ---- the keyboard ---- */

static void run_key_line(const char *line)
{
	char action[16];
	unsigned code;
	struct timespec now;
	if (sscanf(line, "%15s %u", action, &code) != 2)
		return;
	weston_compositor_get_time(&now);
	if (strcmp(action, "press") == 0)
		notify_key(&test.seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED,
			   STATE_UPDATE_AUTOMATIC);
	else if (strcmp(action, "release") == 0)
		notify_key(&test.seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED,
			   STATE_UPDATE_AUTOMATIC);
}

static int keys_readable(int fd, uint32_t mask, void *data)
{
	char buffer[256];
	ssize_t n = read(fd, buffer, sizeof buffer);
	for (ssize_t i = 0; i < n; ++i) {
		if (buffer[i] == '\n') {
			test.keys_line[test.keys_length] = '\0';
			run_key_line(test.keys_line);
			test.keys_length = 0;
		} else if (test.keys_length + 1 < sizeof test.keys_line) {
			test.keys_line[test.keys_length++] = buffer[i];
		}
	}
	return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	const char *keys = getenv("KELVARO_TEST_KEYS");
	test.compositor = compositor;
	if (!wl_global_create(compositor->wl_display, &xdg_activation_v1_interface, 1, NULL,
			      bind_activation))
		return -1;

	weston_seat_init(&test.seat, compositor, "test-seat");
	if (weston_seat_init_keyboard(&test.seat, NULL) < 0)
		return -1;
	if (keys) {
		/* Read and write, so that the FIFO never reports an end while no test writes. */
		test.keys_fd = open(keys, O_RDWR | O_NONBLOCK | O_CLOEXEC);
		if (test.keys_fd < 0) {
			weston_log("testcompositor: cannot open %s: %s\n", keys, strerror(errno));
			return -1;
		}
		wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display),
				     test.keys_fd, WL_EVENT_READABLE, keys_readable, NULL);
	}
	weston_log("testcompositor: xdg_activation_v1 and the test seat are ready\n");
	return 0;
}
